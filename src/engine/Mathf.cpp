// Mathf is header-only (small inline helpers); this unit keeps the one-class-per-pair layout.
#include "engine/Mathf.h"
