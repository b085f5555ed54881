#pragma once

#include "server/storage/Database.h"

namespace quellmor {

/// Creates the tables, or brings those of an earlier version up to date. Refuses a later version's file.
void UpdateSchema(Database& database);

}  // namespace quellmor
