#pragma once

#include <functional>
#include <string>

#include "engine/base/Clock.h"

namespace game {

class SavedFields;

/// A counter that regains one step per period up to a maximum, also while the game is closed. The count lives in the
/// preference store; the time of the last step travels in the profile's text. It runs on the game's clock
/// (`DateTimeManager`), which never runs backwards, so no wait is longer than its period of real time and a clock set
/// back and forward again gives no step twice.
class RefillCounter {
public:
    using RefillCallback = std::function<void()>;

    /// The forms of `GetTimeToNextAdd`. All but the one with days give the default text while the counter is full.
    static constexpr int kMinutesText = 2;  ///< 07M:42S
    static constexpr int kHoursText = 3;    ///< 01H:02M:05S
    static constexpr int kDaysText = 4;     ///< 01D:01H:01M:01S
    static constexpr int kClockText = 5;    ///< 00:02:30

    /// Reads the stored count and catches up on the time since the last step.
    void Load();
    void PreloadData();
    void Save() const;
    /// Its owner calls this once a frame. A full counter keeps counting down its periods without taking steps.
    void Update();

    /// Neither stores the count. Without `isCapMax` it may pass the maximum.
    bool Add(int amount, bool isCapMax);
    void AddToMax();
    /// Takes all of the amount or nothing.
    void Consume(int amount);
    /// Back to the default, counting from the current whole second.
    void Reset();
    void ResetTime();
    void InitNew() { cv = dv; }

    void SetupRefillTime(int refillTime);
    void SetMaxValue(int amount) { mv = amount; }
    /// Restarts the wait from now.
    void UpdateLastTimeChanged();
    void SetRefillCallback(RefillCallback callback) { m_RefillCallback = std::move(callback); }

    int GetCurrentValue() const { return cv; }
    int GetMaxValue() const { return mv; }
    bool IsMaxValue() const { return cv >= mv; }
    std::string GetCurrentValueProgress() const;
    /// Seconds.
    double GetTimeToFullfill() const;
    std::string GetTimeToNextAdd(int type, const std::string& defValue) const;
    /// Seconds in one of the forms of `GetTimeToNextAdd`; the empty text for another form.
    static std::string CountdownText(int type, int seconds);

    int ta = 1200;         ///< Seconds per step.
    int mv = 1;            ///< Maximum.
    int cv = 1;            ///< Current value.
    int dv = 1;            ///< Default value.
    engine::DateTime ltc;  ///< The last step, on the game's clock.
    int tta = 0;           ///< Seconds to the next step, as last computed.
    std::string kv;        ///< Preference key of the count.
    std::string kt;        ///< Preference key of the time.
    std::string etn;       ///< Event raised by every change.
    std::string fetn;      ///< Event raised when `Add` fills the counter.

protected:
    RefillCounter() { UpdateLastTimeChanged(); }
    ~RefillCounter() = default;

private:
    enum class StepOrder { SaveThenAnnounce, AnnounceThenSave };

    void TakeDueSteps(StepOrder order);
    void CountDownWhileFull();

    RefillCallback m_RefillCallback;
};

/// The refilling counter behind energy, free boxes, video gems, the endless season and the shop's offers.
class TimeRefillUnit final : public RefillCounter {
public:
    TimeRefillUnit();
    TimeRefillUnit(int refillTime, int maxValue, int defaultValue, std::string key, std::string eventTriggerName,
                   std::string fullfillEventTriggerName);

    /// Leaves the count and the time of the last step as they are.
    void Setup(int refillTime, int maxValue, int defaultValue, std::string key, std::string eventTriggerName,
               std::string fullfillEventTriggerName);
    void DescribeSaved(SavedFields& fields);
};

/// A single charge that comes back after a while, without events.
class MiniTimeRefill final : public RefillCounter {
public:
    MiniTimeRefill() = default;
    MiniTimeRefill(int refillTime, int defaultValue, std::string key);

    void Setup(int refillTime, std::string key);
    void DescribeSaved(SavedFields& fields);
};

}  // namespace game
