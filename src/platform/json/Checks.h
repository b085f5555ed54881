#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

// For checking a record after it was read, with faults that name their place as the reader's do.
namespace quellmor {

inline void Expect(bool holds, const std::string& fault) {
    if (!holds) throw JsonError(fault);
}

template <class T, class Check>
void CheckEach(std::string_view field, const std::vector<T>& elements, Check check) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        try {
            check(elements[i]);
        } catch (const JsonError& error) {
            throw error.Under(std::to_string(i)).Under(field);
        }
    }
}

}  // namespace quellmor
