#include "profile/TimeRefillUnit.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "core/Saturate.h"
#include "core/SavedFields.h"
#include "engine/storage/Prefs.h"
#include "profile/DateTimeManager.h"

namespace game {
namespace {

/// Far above any real maximum, so that a damaged one cannot hang a frame. Steps beyond it wait for the next.
constexpr int kMaxStepsAtOnce = 1000;

void Announce(const std::string& event) {
    if (!event.empty()) EventManager::TriggerEvent(event);
}

}  // namespace

void RefillCounter::Load() {
    // A damaged or far too small count would never refill to where it can be spent; one above the maximum is a gift.
    cv = std::max(0, engine::Prefs::GetInt(kv, dv));
    PreloadData();
}

void RefillCounter::PreloadData() { TakeDueSteps(StepOrder::SaveThenAnnounce); }

void RefillCounter::Save() const {
    engine::Prefs::SetInt(kv, cv);
    engine::Prefs::SetString(kt, ltc.ToString());
}

void RefillCounter::Update() {
    if (IsMaxValue()) {
        CountDownWhileFull();
        return;
    }
    TakeDueSteps(StepOrder::AnnounceThenSave);
    if (IsMaxValue()) tta = 0;
}

void RefillCounter::CountDownWhileFull() {
    // A full counter takes no step, but its countdown with days is still shown (the endless season's): it goes on to
    // the end of each period from the last step, rather than standing where the last step left it.
    if (ta <= 0) return;
    const double elapsed = std::max(0.0, (DateTimeManager::Now() - ltc).TotalSeconds());
    tta = Saturate(ta - static_cast<int64_t>(std::fmod(elapsed, ta)));
}

void RefillCounter::TakeDueSteps(StepOrder order) {
    const engine::DateTime now = DateTimeManager::Now();
    // Only a damaged store, or another device's copy, holds a last step ahead of the game's clock: the wait starts
    // again from now.
    ltc = std::min(ltc, now);
    double elapsed = (now - ltc).TotalSeconds();
    for (int steps = 0; !IsMaxValue() && steps < kMaxStepsAtOnce; ++steps) {
        if (elapsed < ta) {
            tta = Saturate(ta - static_cast<int64_t>(elapsed));
            return;
        }
        ++cv;
        // By whole periods, never to now: the remainder counts towards the next step.
        ltc = ltc.AddSeconds(ta);
        if (order == StepOrder::SaveThenAnnounce) Save();
        Announce(etn);
        if (order == StepOrder::AnnounceThenSave) Save();
        if (m_RefillCallback) m_RefillCallback();
        // From the last step, which a listener may have moved: the sale's restarts the wait when it takes the charge.
        elapsed = (now - ltc).TotalSeconds();
    }
}

bool RefillCounter::Add(int amount, bool isCapMax) {
    SaturatingAdd(cv, amount);
    if (IsMaxValue()) {
        if (isCapMax) cv = mv;
        Announce(fetn);
    }
    Announce(etn);
    return true;
}

void RefillCounter::AddToMax() { cv = std::max(cv, mv); }

void RefillCounter::Consume(int amount) {
    if (cv < amount) return;
    // The wait begins now, and so does its countdown, which would show the last one's end until the next frame.
    if (cv == mv) {
        UpdateLastTimeChanged();
        tta = ta;
    }
    cv = Saturate(int64_t{cv} - amount);
    Announce(etn);
    Save();
}

void RefillCounter::Reset() {
    const engine::DateTime now = DateTimeManager::Now();
    cv = dv;
    ltc = {now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()};
    Save();
}

void RefillCounter::ResetTime() {
    cv = dv;
    tta = ta;
    UpdateLastTimeChanged();
    Save();
}

void RefillCounter::SetupRefillTime(int refillTime) {
    ta = refillTime;
    Save();
}

void RefillCounter::UpdateLastTimeChanged() { ltc = DateTimeManager::Now(); }

std::string RefillCounter::GetCurrentValueProgress() const { return fmt::format("{}/{}", cv, mv); }

double RefillCounter::GetTimeToFullfill() const { return IsMaxValue() ? 0 : tta + ta * (mv - 1.0 - cv); }

std::string RefillCounter::GetTimeToNextAdd(int type, const std::string& defValue) const {
    if (type < kMinutesText || type > kClockText) return {};
    if (type == kDaysText ? cv > mv : IsMaxValue()) return defValue;
    return CountdownText(type, tta);
}

std::string RefillCounter::CountdownText(int type, int time) {
    if (type < kMinutesText || type > kClockText) return {};
    const int seconds = time % 60;
    const int minutes = time / 60;
    const int hours = minutes / 60;
    switch (type) {
        case kMinutesText: return fmt::format("{:02}M:{:02}S", minutes, seconds);
        case kHoursText: return fmt::format("{:02}H:{:02}M:{:02}S", hours, minutes % 60, seconds);
        case kDaysText:
            return fmt::format("{:02}D:{:02}H:{:02}M:{:02}S", hours / 24, hours % 24, minutes % 60, seconds);
        default: return fmt::format("{:02}:{:02}:{:02}", hours, minutes % 60, seconds);
    }
}

TimeRefillUnit::TimeRefillUnit() {
    cv = dv = 10;
    fetn = "UpdateLife";
}

TimeRefillUnit::TimeRefillUnit(int refillTime, int maxValue, int defaultValue, std::string key,
                               std::string eventTriggerName, std::string fullfillEventTriggerName) {
    Setup(refillTime, maxValue, defaultValue, std::move(key), std::move(eventTriggerName),
          std::move(fullfillEventTriggerName));
    InitNew();
}

void TimeRefillUnit::Setup(int refillTime, int maxValue, int defaultValue, std::string key,
                           std::string eventTriggerName, std::string fullfillEventTriggerName) {
    ta = refillTime;
    mv = maxValue;
    dv = defaultValue;
    kv = std::move(key);
    kt = "LastTimeAdd" + kv;
    etn = std::move(eventTriggerName);
    fetn = std::move(fullfillEventTriggerName);
}

void TimeRefillUnit::DescribeSaved(SavedFields& fields) {
    fields("ta", ta);
    fields("mv", mv);
    fields("cv", cv);
    fields("dv", dv);
    fields("ltc", ltc);
    fields("tta", tta);
    fields("kv", kv);
    fields("kt", kt);
    fields("etn", etn);
    fields("fetn", fetn);
}

MiniTimeRefill::MiniTimeRefill(int refillTime, int defaultValue, std::string key) {
    Setup(refillTime, std::move(key));
    cv = defaultValue;
}

void MiniTimeRefill::Setup(int refillTime, std::string key) {
    ta = refillTime;
    mv = 1;
    kv = std::move(key);
    kt = "LTA" + kv;
}

void MiniTimeRefill::DescribeSaved(SavedFields& fields) {
    fields("ta", ta);
    fields("cv", cv);
    fields("ltc", ltc);
    fields("tta", tta);
    fields("kt", kt);
    fields("kv", kv);
}

}  // namespace game
