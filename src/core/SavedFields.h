#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class DateTime;
}

namespace game {

/// A saved text that is not JSON, or that holds a value of the wrong kind.
struct SavedTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a saved record lists its fields to, once and in their saved order, for both writing and reading:
///
///     void DescribeSaved(SavedFields& fields) {
///         fields("id", id);
///         fields("lv", lv);
///     }
///
/// A field is an `int`, `bool`, `double`, enumeration, `DateTime`, `string` (which reads null as empty),
/// `optional<string>` (which keeps null), record, `shared_ptr` or `optional` of a record (null when empty), or a
/// `vector` of these. Reading skips unknown keys and leaves the fields of absent keys as they were.
class SavedFields {
public:
    template <class T>
    void operator()(std::string_view key, T& value) {
        if (!EnterMember(key)) return;
        Visit(value);
        Leave();
    }

    /// For a `shared_ptr` that its record cannot do without: a text that leaves it empty is unreadable.
    template <class T>
    void Required(std::string_view key, std::shared_ptr<T>& record) {
        (*this)(key, record);
        if (!record) Missing(key);
    }

    template <class T>
    void VisitRecord(T& record) {
        BeginRecord();
        record.DescribeSaved(*this);
        EndRecord();
    }

protected:
    ~SavedFields() = default;

    virtual bool IsReading() const = 0;
    /// False when the text being read has no such key.
    virtual bool EnterMember(std::string_view key) = 0;
    virtual void EnterItem(size_t index) = 0;
    virtual void Leave() = 0;
    virtual void BeginRecord() = 0;
    virtual void EndRecord() = 0;
    virtual void Missing(std::string_view key) = 0;
    /// These two are given the state of the field, and answer that of the text.
    virtual size_t BeginList(size_t size) = 0;
    virtual bool VisitNull(bool isNull) = 0;
    virtual void EndList() = 0;

    virtual void Visit(int& value) = 0;
    virtual void Visit(bool& value) = 0;
    virtual void Visit(double& value) = 0;
    virtual void Visit(std::string& value) = 0;
    virtual void Visit(engine::DateTime& value) = 0;

private:
    template <class T>
    void Visit(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Visit(number);
            if (IsReading()) value = static_cast<T>(number);
        } else {
            VisitRecord(value);
        }
    }

    template <class T>
    void Visit(std::optional<T>& value) {
        if (IsReading()) value.reset();
        if (!VisitNull(!value)) Visit(value ? *value : value.emplace());
    }

    template <class T>
    void Visit(std::shared_ptr<T>& record) {
        if (IsReading()) record.reset();
        if (!VisitNull(!record)) VisitItem(record);
    }

    template <class T>
    void Visit(std::vector<T>& list) {
        const size_t size = BeginList(list.size());
        if (IsReading()) list = std::vector<T>(size);
        for (size_t i = 0; i < size; ++i) {
            EnterItem(i);
            VisitItem(list[i]);
            Leave();
        }
        EndList();
    }

    template <class T>
    void VisitItem(T& item) {
        Visit(item);
    }

    /// A list of records has no holes: a null in one is a value of the wrong kind.
    template <class T>
    void VisitItem(std::shared_ptr<T>& record) {
        if (IsReading()) record = std::make_shared<T>();
        if (!record) throw std::logic_error("a saved list holds an empty record");
        VisitRecord(*record);
    }
};

namespace detail {

using VisitSavedRecord = void (*)(SavedFields& fields, void* record);

std::string WriteSavedText(VisitSavedRecord visit, void* record);
void ReadSavedText(std::string_view text, VisitSavedRecord visit, void* record);

template <class T>
void VisitAs(SavedFields& fields, void* record) {
    fields.VisitRecord(*static_cast<T*>(record));
}

}  // namespace detail

/// The record as compact JSON in plain ASCII. Bytes of a text that are not valid UTF-8 become U+FFFD.
template <class T>
std::string ToSavedText(const T& record) {
    // The description is shared with reading, so it cannot be const; writing changes nothing.
    return detail::WriteSavedText(&detail::VisitAs<T>, const_cast<T*>(&record));
}

/// Throws `SavedTextError`, and may by then have filled part of the record.
template <class T>
void ReadSavedText(std::string_view text, T& record) {
    detail::ReadSavedText(text, &detail::VisitAs<T>, &record);
}

}  // namespace game
