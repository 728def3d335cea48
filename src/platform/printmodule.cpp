#include "services.h"
#include "systemprinter.h"

extern "C" Q_DECL_EXPORT DocumentPrinter *quolipCreatePrinter()
{
    return new SystemPrinter;
}
