/*
 * Takes words and numbers off the front of a line. _rest stays trimmed at both ends, so unless
 * empty it starts with a word; it views the caller's text, which must outlive it.
 */
#include "playtest/Words.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace quellmor {
namespace {

constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // With nothing but blanks, min limits npos to the size, and npos + 1 below wraps to 0.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(Blanks)));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

}  // namespace

Words::Words(std::string_view line) : _rest(Trimmed(line)) {
    _rest = _rest.starts_with('#') ? "" : Trimmed(_rest.substr(0, _rest.find(" #")));
}

std::string_view Words::Word() {
    if (Empty()) throw std::runtime_error("an argument is missing");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(Blanks));
    _rest = Trimmed(_rest.substr(word.size()));
    return word;
}

double Words::Number(std::optional<double> fallback) {
    if (Empty() && fallback) return *fallback;
    const std::string_view word = Word();
    // Overflow leaves this NAN in place, so the finite check rejects it, as it does inf; 5x fails
    // the end test.
    double number = NAN;
    if (std::from_chars(word.begin(), word.end(), number).ptr != word.end() || !std::isfinite(number)) {
        throw std::runtime_error(std::string(word) + " is not a number");
    }
    return number;
}

std::string_view Words::Rest() {
    return std::exchange(_rest, {});
}

}  // namespace quellmor
