#pragma once

#include "core/config/GameConfiguration.h"
#include "presentation/kit/Basics.h"
#include "progression/views/InventoryItem.h"
#include "progression/views/StarsComponent.h"
#include "progression/views/StatList.h"

namespace quellmor::ui {

/// What the small figure of an item cell stands for.
enum class CellFigure { Level, Count };

/// The kit's item cell with an InventoryItem, which a tap raises. With CellFigure::Count the count shows in the
/// corner and a level, where there is one, moves to the top.
Node InventoryItem(std::string id, const GameConfiguration& configuration, float size = Theme::CellSize,
                   CellFigure figure = CellFigure::Level);
/// An InventoryItemShortView: an icon and its count.
Node ShortItem(std::string id, float iconSize = 32);
/// A StarsComponent over that many stars, all unlit.
Node Stars(int count, float size);

/// How the rows of a stat list read.
enum class StatRow {
    /// Icon, name and value, on dark ground.
    Plain,
    /// The value is a gain, with a plus before it.
    Gain,
};

/// A StatList with one row for each of the types, in that order, in a grid of that many columns.
Node StatList(const GameConfiguration& configuration, const std::vector<StatType>& types, int columns,
              StatRow row = StatRow::Plain);

}  // namespace quellmor::ui
