#pragma once

#include "exports/klassenliste.h"
#include "platform_adapters/ui/two_list_box.h"

/// The two-list box `Container3`, in which the Excel and HTML pages have their classes chosen.
class ClassChoice : public TwoListBox {
public:
    ClassChoice(const Arbeitsordner& ordner, const QString& heading_tooltip);

    /// What entering either page does: reads the tournament name, offers the classes anew and brings their
    /// records up to date.
    void enter();

    /// As it was read by `enter`.
    const QString& Turnier_name() const { return turnier_name_; }

    /// In the user's order.
    std::vector<GewaehlteKlasse> chosen_classes() const;

private:
    const Arbeitsordner& ordner_;
    QString turnier_name_;
};
