// JsonReader.h: a pull reader over JSON text that builds no tree, for loading long stored move histories quickly.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Thrown for text that is not JSON, with the byte offset where reading stopped.
struct JsonSyntaxError {
    std::size_t offset;
    std::string what;
};

// Reads one JSON value (RFC 8259) front to back. The caller walks the structure it expects and skips the rest;
// every step checks the grammar and throws JsonSyntaxError at the first fault. The bytes of a string are taken
// as they stand, not checked as UTF-8: no record holds a string, so strings are only ever skipped.
class JsonReader {
public:
    enum class Kind { Object, Array, String, Number, Boolean, Null };

    explicit JsonReader(std::string_view text) : text(text) {}

    // The kind of the next value, from its first character; nothing is consumed.
    Kind Peek();

    // Containers: Begin consumes the opening bracket; each Next steps over a separating comma and answers true
    // while another member or element follows, false once the closing bracket is consumed. `first` starts true.
    void BeginObject();
    bool NextMember(bool& first, std::string& name);  // reads the member's name and its colon
    void BeginArray();
    bool NextElement(bool& first);

    // The next value, which must be of that kind. A number answers false, consumed, when it is not a whole
    // number within 32 bits (2.5, 1e3, 3000000000); one beyond the range of a double (1e309) is refused.
    bool ReadInt(int& value);
    bool ReadBool();
    void Skip();  // any value, nested to at most kMaxDepth

    // Only blanks may follow the value.
    void End();

    std::size_t Offset() const { return pos; }
    static constexpr int kMaxDepth = 256;

private:
    [[noreturn]] void Fail(const char* what) const;
    void SkipBlanks();
    bool Take(char c);
    void Expect(char c, const char* what);
    void ReadString(std::string* out);
    void ReadLiteral(std::string_view word);
    void SkipValue(int depth);
    void CheckInDoubleRange(std::size_t start);

    std::string_view text;
    std::size_t pos = 0;
};
