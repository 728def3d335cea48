#include "toplista2.h"
