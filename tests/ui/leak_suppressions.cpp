#include "ui/leak_suppressions.hpp"
