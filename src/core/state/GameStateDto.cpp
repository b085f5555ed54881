/*
 * Converts the saved record to and from JSON text; the shared JSON helpers do the work.
 */
#include "core/state/GameStateDto.h"

#include "platform/json/Records.h"

namespace quellmor {

GameStateDto GameStateDto::Parse(std::string_view text) {
    return FromJsonText<GameStateDto>(text);
}

std::string GameStateDto::Text() const {
    return ToJsonText(*this);
}

}  // namespace quellmor
