/*
 * Turns a record into JSON text and back with one description of its fields: the same `visit`
 * function is run with a `Writer`, which appends each value to a string, or with a `Reader`, which
 * finds each value in a parsed document and stores it. The calls nest as the data does. The
 * `Reader` keeps its place as a stack of steps, so whatever is entered must be left again. Text
 * that does not fit the record ends in a `SavedTextError`.
 */
#include "core/SavedFields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"

namespace game {
namespace {

// A decimal number of up to 15 significant digits survives the trip through a `double`, so 0.1 is
// written as 0.1 without a tail of stray digits.
constexpr int kSignificantDigits = 15;

void AppendEscaped(std::string& out, char32_t code) {
    switch (code) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
    }
    if (code >= 0x20 && code <= 0x7E) {
        out += static_cast<char>(code);
    } else if (code < 0x10000) {
        out += fmt::format("\\u{:04X}", static_cast<unsigned>(code));
    } else {
        // Beyond 0xFFFF JSON needs a surrogate pair. For U+1F600 the offset is 0xF600; its upper
        // bits give 0xD83D and its lower ten 0xDE00.
        const unsigned offset = code - 0x10000;
        out += fmt::format("\\u{:04X}\\u{:04X}", 0xD800 + (offset >> 10), 0xDC00 + (offset & 0x3FF));
    }
}

class Writer final : public SavedFields {
public:
    std::string TakeText() { return std::move(m_Text); }

private:
    bool IsReading() const override { return false; }
    bool EnterMember(std::string_view key) override {
        // An opening brace at the end means that this is the record's first member, which takes no
        // comma. `BeginRecord` must have run, or there is no last character to look at.
        if (m_Text.back() != '{') m_Text += ',';
        m_Text += '"';
        m_Text += key;
        m_Text += "\":";
        return true;
    }
    void EnterItem(size_t index) override {
        if (index > 0) m_Text += ',';
    }
    void Leave() override {}
    void BeginRecord() override { m_Text += '{'; }
    void EndRecord() override { m_Text += '}'; }
    void Missing(std::string_view) override {}
    size_t BeginList(size_t size) override {
        m_Text += '[';
        return size;
    }
    bool VisitNull(bool isNull) override {
        if (isNull) m_Text += "null";
        return isNull;
    }
    void EndList() override { m_Text += ']'; }

    void Visit(int& value) override {
        // Room enough: the longest `int`, -2147483648, takes 11 characters.
        char digits[16];
        m_Text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
    }
    void Visit(bool& value) override { m_Text += value ? "true" : "false"; }
    void Visit(double& value) override {
        // JSON has no infinity, and the very largest numbers would round up to it.
        constexpr double kLargest = 1e308;
        // NaN is replaced first, because clamping would let it through.
        const double finite = std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
        const auto digits = fmt::format("{:.{}G}", finite, kSignificantDigits);
        m_Text += digits;
        // Keeps a whole value recognisable as a fraction: 3 is written as 3.0, while 1E+20 stays
        // as it is.
        if (digits.find_first_of(".E") == std::string::npos) m_Text += ".0";
    }
    void Visit(std::string& value) override {
        m_Text += '"';
        for (std::string_view rest = value; !rest.empty();) AppendEscaped(m_Text, engine::TakeCodePoint(rest));
        m_Text += '"';
    }
    void Visit(engine::DateTime& value) override { m_Text += fmt::format("\"{}\"", value.ToString()); }

    std::string m_Text;
};

class Reader final : public SavedFields {
public:
    explicit Reader(const engine::Json& root) : m_Path{{&root, ""}} {}

private:
    // Points into the parsed document, which must therefore outlive the reader. The key serves
    // only for error messages.
    struct Step {
        const engine::Json* value;
        std::string key;
    };

    const engine::Json& Value() const { return *m_Path.back().value; }

    // Names the place by joining the steps, the root having an empty key: a wrong third item of
    // `guns` reads "/guns/2/ is not a whole number".
    void Expect(bool isRight, std::string_view kind) const {
        if (isRight) return;
        std::string path;
        for (const auto& step : m_Path) path += step.key + '/';
        throw SavedTextError(fmt::format("{} is not {}", path, kind));
    }

    bool IsReading() const override { return true; }
    bool EnterMember(std::string_view key) override {
        std::string name(key);
        const auto member = Value().find(name);
        // Nothing has been pushed in this case, so no `Leave` may follow a false answer.
        if (member == Value().end()) return false;
        m_Path.push_back({&*member, std::move(name)});
        return true;
    }
    void EnterItem(size_t index) override { m_Path.push_back({&Value()[index], std::to_string(index)}); }
    void Leave() override { m_Path.pop_back(); }
    void BeginRecord() override { Expect(Value().is_object(), "a record"); }
    void EndRecord() override {}
    void Missing(std::string_view key) override { Expect(false, fmt::format("complete without \"{}\"", key)); }
    size_t BeginList(size_t) override {
        Expect(Value().is_array(), "a list");
        return Value().size();
    }
    bool VisitNull(bool) override { return Value().is_null(); }
    void EndList() override {}

    void Visit(int& value) override {
        Expect(Value().is_number_integer(), "a whole number");
        // A `double` holds every `int` exactly, and a far larger number stays large instead of
        // wrapping, so 2147483648 is refused by the range check before the cast.
        const auto number = Value().get<double>();
        Expect(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max(), "in range");
        value = static_cast<int>(number);
    }
    void Visit(bool& value) override {
        Expect(Value().is_boolean(), "true or false");
        value = Value().get<bool>();
    }
    void Visit(double& value) override {
        Expect(Value().is_number(), "a number");
        value = Value().get<double>();
    }
    void Visit(std::string& value) override {
        Expect(Value().is_string() || Value().is_null(), "a text");
        value = Value().is_null() ? "" : Value().get<std::string>();
    }
    void Visit(engine::DateTime& value) override {
        std::string text;
        Visit(text);
        const auto date = engine::DateTime::Parse(text);
        Expect(date.has_value(), "a date");
        value = *date;
    }

    std::vector<Step> m_Path;
};

}  // namespace

std::string detail::WriteSavedText(VisitSavedRecord visit, void* record) {
    Writer writer;
    visit(writer, record);
    return writer.TakeText();
}

void detail::ReadSavedText(std::string_view text, VisitSavedRecord visit, void* record) {
    try {
        const auto document = engine::ParseJson(text);
        Reader reader(document);
        visit(reader, record);
    } catch (const engine::JsonError& error) {
        throw SavedTextError(error.what());
    }
}

}  // namespace game
