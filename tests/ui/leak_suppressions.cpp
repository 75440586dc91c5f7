#include "ui/common/leak_suppressions.hpp"
