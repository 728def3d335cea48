#include "gamefixture.h"
int main() { return 0; }
