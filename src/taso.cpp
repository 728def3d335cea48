#include "taso.h"
