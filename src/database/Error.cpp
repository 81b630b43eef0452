#include "database/Error.h"
