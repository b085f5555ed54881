#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace quellmor::Utils {

/// What a function or member pointer yields for an element of the list.
template <class List, class Extract>
using Extracted = std::remove_cvref_t<std::invoke_result_t<Extract&, std::ranges::range_reference_t<const List>>>;

/// The first element whose key equals the wanted one, or none.
template <class List, class Wanted, class Key>
auto* Find(List& list, const Wanted& wanted, Key key) {
    const auto found = std::ranges::find(list, wanted, key);
    return found == std::ranges::end(list) ? nullptr : &*found;
}

template <class List, class Wanted, class Key>
auto* FindLast(List& list, const Wanted& wanted, Key key) {
    auto backwards = std::views::reverse(list);
    return Find(backwards, wanted, key);
}

template <class T, class List>
bool Contains(const T& wanted, const List& list) {
    return std::ranges::find(list, wanted) != std::ranges::end(list);
}

template <class T, class Predicate>
std::vector<T> Filter(const std::vector<T>& list, Predicate keep) {
    std::vector<T> kept;
    std::ranges::copy_if(list, std::back_inserter(kept), keep);
    return kept;
}

template <std::ranges::sized_range List, class Mapper>
auto Map(const List& list, Mapper mapper) {
    std::vector<Extracted<List, Mapper>> mapped;
    mapped.reserve(std::ranges::size(list));
    for (const auto& element : list) mapped.push_back(std::invoke(mapper, element));
    return mapped;
}

/// mapper(0) to mapper(count - 1).
template <class Mapper>
auto Map(int count, Mapper mapper) {
    return Map(std::views::iota(0, std::max(count, 0)), mapper);
}

/// Keeps the first of equal elements, in order.
template <class T>
std::vector<T> Unique(const std::vector<T>& list) {
    std::vector<T> unique;
    for (const T& element : list) {
        if (!Contains(element, unique)) unique.push_back(element);
    }
    return unique;
}

/// A repeated key throws, unless duplicates are ignored: then the first one stays.
template <class List, class Key, std::invocable<std::ranges::range_reference_t<const List>> Value>
auto AsMap(const List& list, Key key, Value value, bool ignoreDuplicates = false) {
    std::map<Extracted<List, Key>, Extracted<List, Value>> map;
    for (const auto& element : list) {
        const bool added = map.emplace(std::invoke(key, element), std::invoke(value, element)).second;
        if (!added && !ignoreDuplicates) throw std::invalid_argument("Two elements have the same key");
    }
    return map;
}

template <class List, class Key>
auto AsMap(const List& list, Key key, bool ignoreDuplicates = false) {
    return AsMap(list, key, std::identity{}, ignoreDuplicates);
}

template <class List, class Key, class Value = std::identity>
auto Group(const List& list, Key key, Value value = {}) {
    std::map<Extracted<List, Key>, std::vector<Extracted<List, Value>>> groups;
    for (const auto& element : list) groups[std::invoke(key, element)].push_back(std::invoke(value, element));
    return groups;
}

/// An exchange sort over all pairs. The order in which it leaves equal elements decides weighted picks and the
/// order of the bag, so a library sort cannot stand in for it.
template <class T, class Precedes>
void Sort(std::vector<T>& list, Precedes precedes) {
    for (T& first : list) {
        for (T& second : list) {
            if (precedes(first, second)) std::ranges::swap(first, second);
        }
    }
}

}  // namespace quellmor::Utils
