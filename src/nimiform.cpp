#include "nimiform.h"
