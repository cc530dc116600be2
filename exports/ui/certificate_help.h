#pragma once

#include "platform_adapters/ui/window.h"

/// `info_urkunden_serienbrief`: how to print certificates from the data file in this folder.
class CertificateHelp : public Window {
    Q_OBJECT

public:
    CertificateHelp(const QString& folder, QWidget* parent);
};
