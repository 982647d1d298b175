#include "tstformat.h"
