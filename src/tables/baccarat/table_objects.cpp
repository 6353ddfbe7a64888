/*
 * Registers the card and chip components of the baccarat table.
 */
#include "tables/baccarat/table_objects.h"

REGISTER_COMPONENT(BaccaratCard);
REGISTER_COMPONENT(BaccaratChip);
