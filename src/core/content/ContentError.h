#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace quellmor {

struct ContentFault {
    /// Relative to the content folder; empty for values that came from no file.
    std::string file;
    /// Such as "/items/3/id"; empty for the whole file.
    std::string path;
    std::string problem;

    /// "file: path: problem".
    std::string Text() const;
};

/// Content that the game cannot run on. The message has one line for each fault.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<ContentFault> faults);

    const std::vector<ContentFault>& Faults() const { return _faults; }

private:
    std::vector<ContentFault> _faults;
};

}  // namespace quellmor
