/*
 * Turns markup into letters that each carry their own size and colour. The parser takes a tag or a
 * single character at a time, and the tops of two stacks give the current size and colour; Escape
 * and Strip build on the same rules.
 */
#include "platform/ui/text/RichText.h"

#include <charconv>

#include "platform/base/Utf8.h"

namespace quellmor::RichText {
namespace {

constexpr float LargestSize = 200;

class Parser {
public:
    explicit Parser(float size) : _sizes{size} {}

    std::vector<Letter> Parse(std::string_view markup) {
        while (!markup.empty()) {
            const std::size_t end = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
            if (end != std::string_view::npos && TakeTag(markup.substr(1, end - 1))) {
                markup.remove_prefix(end + 1);
            } else {
                // For a "<" that starts no known tag, only that character is put out and reading
                // goes on right after it, so "<b<br>" shows "<b" and then breaks the line.
                Put(Utf8::Take(markup));
            }
        }
        return std::move(_letters);
    }

private:
    void Put(char32_t character) {
        // Dropped so that a "\r\n" makes one line break; other control characters become spaces.
        if (character == '\r') return;
        _letters.push_back(
            {character < ' ' && character != '\n' ? U' ' : character, _sizes.back(), _colors.back()});
    }

    bool TakeTag(std::string_view tag) {
        if (tag.starts_with("color ") || tag.starts_with("color=")) return PushColor(tag.substr(6));
        if (tag.starts_with("size=")) return PushSize(tag.substr(5));
        if (tag == "/color") return Pop(_colors);
        if (tag == "/size") return Pop(_sizes);
        if (tag != "br" && tag != "lt") return false;
        Put(tag == "br" ? U'\n' : U'<');
        return true;
    }

    bool PushColor(std::string_view text) {
        const std::optional<Color> color = Color::Parse(text);
        if (color) _colors.push_back(color);
        return color.has_value();
    }

    bool PushSize(std::string_view text) {
        float size = 0;
        // The whole text has to be a number, so "12px" is refused and the tag shows as written.
        const bool valid =
            std::from_chars(text.begin(), text.end(), size).ptr == text.end() && size >= 1 && size <= LargestSize;
        if (valid) _sizes.push_back(size);
        return valid;
    }

    static bool Pop(auto& stack) {
        // The bottom entry stays, so back() is valid however many closing tags come. Size and
        // colour have separate stacks, so their tags may overlap.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    std::vector<Letter> _letters;
};

}  // namespace

std::vector<Letter> Parse(std::string_view markup, float size) {
    return Parser(size).Parse(markup);
}

std::string Escape(std::string_view text) {
    std::string escaped;
    // Going byte by byte is enough, as no byte of a longer UTF-8 character equals "<" or a
    // newline.
    for (const char byte : text) {
        if (byte == '<') {
            escaped += "<lt>";
        } else {
            escaped += byte == '\n' ? ' ' : byte;
        }
    }
    return escaped;
}

std::string Strip(std::string_view markup) {
    std::string text;
    // The size is of no account here, since only the characters are kept.
    for (const Letter& letter : Parse(markup, 1)) Utf8::Append(text, letter.character);
    return text;
}

}  // namespace quellmor::RichText
