// JsonReader.cpp: the JSON grammar, read in place.
#include "progress/JsonReader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/NumberText.h"

namespace {

// Moves one cursor, pos, forward over text the reader does not own, and each call consumes a token
// or a whole value. The caller uses Peek to learn the next kind, then calls the matching reading
// method; containers are walked by a Begin call and repeated Next calls that share the caller's
// first flag. Faults leave through Fail, which throws with the current pos as offset. SkipValue
// goes through the same methods and drops the results, so skipped text meets the same grammar
// checks as text that is kept.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The lead byte holds the top bits and each following byte six more: 0xE9 gives 0xC0 | 3 and 0x80
// | 0x29, the bytes C3 A9. Surrogates never arrive here, because ReadString joins or refuses them
// first.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void JsonReader::Fail(const char* what) const { throw JsonSyntaxError{pos, what}; }

void JsonReader::SkipBlanks() {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\n' || text[pos] == '\r' || text[pos] == '\t'))
        ++pos;
}

bool JsonReader::Take(char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

void JsonReader::Expect(char c, const char* what) {
    SkipBlanks();
    if (!Take(c)) Fail(what);
}

// The first character alone decides, so a word like tap counts as Boolean here and fails only in
// ReadLiteral. No return follows the switch because Fail never returns.
JsonReader::Kind JsonReader::Peek() {
    SkipBlanks();
    if (pos == text.size()) Fail("a value was expected, the text ended");
    switch (text[pos]) {
        case '{':
            return Kind::Object;
        case '[':
            return Kind::Array;
        case '"':
            return Kind::String;
        case 't':
        case 'f':
            return Kind::Boolean;
        case 'n':
            return Kind::Null;
        default:
            if (text[pos] == '-' || IsDigit(text[pos])) return Kind::Number;
            Fail("a value was expected");
    }
}

void JsonReader::BeginObject() { Expect('{', "an object was expected"); }

void JsonReader::BeginArray() { Expect('[', "an array was expected"); }

bool JsonReader::NextMember(bool& first, std::string& name) {
    SkipBlanks();
    // Testing for the brace before the comma lets an empty object end at once. After a comma a
    // name is required, so {"a":1,} is refused.
    if (Take('}')) return false;
    if (!first) Expect(',', "a comma or } was expected");
    first = false;
    SkipBlanks();
    if (pos == text.size() || text[pos] != '"') Fail("a member name was expected");
    // ReadString appends, so the previous member's name has to go first.
    name.clear();
    ReadString(&name);
    Expect(':', "a colon was expected");
    return true;
}

bool JsonReader::NextElement(bool& first) {
    SkipBlanks();
    // A bracket right after a comma is not caught here: for [1,] this answers true, and the
    // caller's next Peek fails on the bracket.
    if (Take(']')) return false;
    if (!first) Expect(',', "a comma or ] was expected");
    first = false;
    return true;
}

// At the opening quote. Checks every escape and refuses raw control characters; `out` gets the decoded text.
void JsonReader::ReadString(std::string* out) {
    ++pos;
    while (true) {
        if (pos == text.size()) Fail("a string was not closed");
        char c = text[pos++];
        if (c == '"') return;
        // Where char is signed, bytes from 0x80 up are negative; without the cast, UTF-8 text
        // would count as control characters.
        if (static_cast<unsigned char>(c) < 0x20) Fail("a control character stands in a string");
        if (c != '\\') {
            if (out) *out += c;
            continue;
        }
        if (pos == text.size()) Fail("a string was not closed");
        char e = text[pos++];
        // The two strings run in parallel: the position of the escape letter in the first picks
        // the character in the second. The search length of 8 keeps the terminating null out of
        // the match.
        const char* plain = "\"\\/bfnrt";
        const char* decoded = "\"\\/\b\f\n\r\t";
        if (const char* at = std::char_traits<char>::find(plain, 8, e)) {
            if (out) *out += decoded[at - plain];
            continue;
        }
        if (e != 'u') Fail("an unknown escape stands in a string");
        auto hex4 = [this]() {
            std::uint32_t code = 0;
            for (int i = 0; i < 4; ++i) {
                // The end of the text counts as a bad digit, so a cut-off escape fails without
                // reading past the end.
                int digit = pos < text.size() ? HexDigit(text[pos]) : -1;
                if (digit < 0) Fail("a \\u escape needs four hex digits");
                code = code * 16 + static_cast<std::uint32_t>(digit);
                ++pos;
            }
            return code;
        };
        std::uint32_t code = hex4();
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!(Take('\\') && Take('u'))) Fail("a surrogate half stands alone");
            std::uint32_t low = hex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail("a surrogate half stands alone");
            // Each half carries ten bits above the first 0x10000 codes: D83D and DE00 give 0x10000
            // + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            Fail("a surrogate half stands alone");
        }
        if (out) AppendUtf8(*out, code);
    }
}

void JsonReader::ReadLiteral(std::string_view word) {
    // substr shortens itself at the end of the text, so a cut-off word compares unequal. Letters
    // after the word, as in truex, are left for the caller's next step to refuse.
    if (text.substr(pos, word.size()) != word) Fail("true, false or null was expected");
    pos += word.size();
}

bool JsonReader::ReadInt(int& value) {
    if (Peek() != Kind::Number) Fail("a number was expected");
    const std::size_t start = pos;
    const bool negative = Take('-');
    if (pos == text.size() || !IsDigit(text[pos])) Fail("a digit was expected");
    std::int64_t magnitude = 0;
    bool fits = true;
    // A leading zero stands alone: in 01 the 1 stays unread and fails where a comma, a bracket or
    // the end is expected.
    if (text[pos] == '0') {
        ++pos;
    } else {
        while (pos < text.size() && IsDigit(text[pos])) {
            magnitude = magnitude * 10 + (text[pos++] - '0');
            // The limit is one above the largest int so that -2147483648 still passes; the
            // positive 2147483648 is turned away further down. Resetting magnitude keeps a very
            // long run of digits from overflowing, while fits remembers the verdict.
            if (magnitude > std::int64_t{std::numeric_limits<int>::max()} + 1) fits = false, magnitude = 0;
        }
    }
    bool whole = true;
    if (Take('.')) {
        whole = false;
        if (pos == text.size() || !IsDigit(text[pos])) Fail("a digit was expected after the point");
        while (pos < text.size() && IsDigit(text[pos])) ++pos;
    }
    if (Take('e') || Take('E')) {
        whole = false;
        if (!Take('+')) Take('-');
        if (pos == text.size() || !IsDigit(text[pos])) Fail("a digit was expected in the exponent");
        while (pos < text.size() && IsDigit(text[pos])) ++pos;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    // value is left untouched on this path, but the number is fully consumed, so the caller can go
    // on to the next token.
    if (!whole || !fits || signedValue > std::numeric_limits<int>::max()) {
        CheckInDoubleRange(start);
        return false;
    }
    value = static_cast<int>(signedValue);
    return true;
}

// A number beyond the range of a double (1e309) is no JSON value for the library that writes the records, so it
// is none here either; one too small to tell from zero (1e-400) is zero to both.
void JsonReader::CheckInDoubleRange(std::size_t start) {
    // The number's text is sound here, so only its range can keep the decimal reader from reading it.
    if (eng::ReadDecimal(std::string_view(text.data() + start, pos - start))) return;
    // The reader answers the same for too large and too small: the number's order of magnitude tells which.
    std::int64_t order = 0, exponent = 0;
    // order is the power of ten just above the digits: 123.4 gives 3, 0.001 gives -2. Adding the
    // exponent gives the size of the whole number.
    bool seenDigit = false, pastPoint = false, exponentNegative = false;
    for (std::size_t i = start; i < pos; ++i) {
        const char c = text[i];
        if (c == '.') {
            pastPoint = true;
        } else if (c == 'e' || c == 'E') {
            // Reading one past the e stays inside the number, since ReadInt has already required a
            // digit after it.
            exponentNegative = text[i + 1] == '-';
            // The cap keeps an exponent with very many digits from overflowing, and is still far
            // beyond the range of a double.
            for (std::size_t k = i + 1; k < pos; ++k)
                if (IsDigit(text[k])) exponent = std::min<std::int64_t>(exponent * 10 + (text[k] - '0'), 1 << 30);
            break;
        } else if (IsDigit(c)) {
            if (c != '0') seenDigit = true;
            // Digits before the point from the first non-zero one raise the order; zeros after the point
            // before any other digit lower it.
            if (seenDigit && !pastPoint) ++order;
            if (!seenDigit && pastPoint) --order;
        }
    }
    // Only numbers far from 1 get here, so the sign is enough: 1e309 gives 1 + 309 and is refused,
    // 1e-400 gives 1 - 400 and passes.
    if (order + (exponentNegative ? -exponent : exponent) > 0) Fail("a number is beyond the range of a double");
}

bool JsonReader::ReadBool() {
    if (Peek() != Kind::Boolean) Fail("true or false was expected");
    const bool value = text[pos] == 't';
    ReadLiteral(value ? "true" : "false");
    return value;
}

void JsonReader::Skip() { SkipValue(0); }

void JsonReader::SkipValue(int depth) {
    // Each nested value costs a recursive call, so this limit bounds the stack that stored text
    // can use. The outermost value has depth 0.
    if (depth >= kMaxDepth) Fail("values are nested too deeply");
    bool first = true;
    switch (Peek()) {
        case Kind::Object: {
            BeginObject();
            std::string name;
            while (NextMember(first, name)) SkipValue(depth + 1);
            return;
        }
        case Kind::Array:
            BeginArray();
            while (NextElement(first)) SkipValue(depth + 1);
            return;
        case Kind::String:
            ReadString(nullptr);
            return;
        case Kind::Number: {
            int ignored = 0;
            // The answer is dropped because a fraction or a large number is still sound JSON to
            // skip; faulty grammar throws all the same.
            ReadInt(ignored);
            return;
        }
        case Kind::Boolean:
            ReadBool();
            return;
        case Kind::Null:
            ReadLiteral("null");
            return;
    }
}

void JsonReader::End() {
    SkipBlanks();
    if (pos != text.size()) Fail("text follows the value");
}
