#pragma once

// Every extension operation of the library, for code that uses many families at once.
#include "lib/extensions/ArrayExtensions.h"
#include "lib/extensions/ColorExtensions.h"
#include "lib/extensions/HierarchyExtensions.h"
#include "lib/extensions/NumberExtensions.h"
#include "lib/extensions/ResourceExtensions.h"
#include "lib/extensions/TextExtensions.h"
#include "lib/extensions/TypeExtensions.h"
#include "lib/extensions/VectorExtensions.h"
