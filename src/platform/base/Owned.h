#pragma once

#include <memory>

namespace quellmor {

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

/// A resource of a C library together with the function that frees it: Owned<SDL_Window, SDL_DestroyWindow>.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace quellmor
