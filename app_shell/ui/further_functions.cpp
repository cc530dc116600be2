#include "app_shell/ui/further_functions.h"

FurtherFunctions further_functions(Desk&)
{
    FurtherFunctions functions;
    return functions;
}
