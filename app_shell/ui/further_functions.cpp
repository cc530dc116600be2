/*
 * Fills a set of callbacks through which the caller opens the pages and dialogs of the exports;
 * they all hold `desk` by reference, so it has to outlive the returned object.
 */
#include "app_shell/ui/further_functions.h"

#include "data_store/desk.h"
#include "exports/ui/certificate_help.h"
#include "exports/ui/certificates.h"
#include "exports/ui/duration_page.h"
#include "exports/ui/excel_page.h"
#include "exports/ui/html_page.h"

FurtherFunctions further_functions(Desk& desk)
{
    FurtherFunctions functions;
    functions.turnierdauer = [&desk] { return new DurationPage(desk.ordner); };
    functions.html = [&desk] { return new HtmlPage(desk.ordner); };
    functions.excel = [&desk] { return new ExcelPage(desk.ordner); };
    functions.urkunden = [&desk](QWidget* parent, const std::optional<Platzliste>& tmp_Platz) {
        export_certificate_data(parent, desk, tmp_Platz);
    };
    functions.info_urkunden = [&desk](QWidget* parent) {
        // exec() returns only when the help is closed, so a temporary is enough.
        CertificateHelp(desk.anzeige.hauptordner(), parent).exec();
    };
    return functions;
}
