#include "helppi.h"
