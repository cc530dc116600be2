#pragma once

#include "platform_adapters/ui/list_view.h"
#include "results_entry/klassenliste.h"

/// Shows the main window's classes with their marks. The classes outlive it.
class ClassList : public ListView {
public:
    ClassList(const QString& name, const QString& tooltip, const Klassenliste& klassen);

    /// Once the classes have been read.
    void show_classes();

    /// Null while no row is current.
    const Altersklasse* current_class() const;

    /// Makes this class current, or the first when there is no such class.
    void select(const QString& ak);

    /// The list in a frame that can't be seen, whose tooltip explains the mark.
    QWidget* with_legend();

private:
    const Klassenliste& klassen_;
};

/// Tells that the table of a round that the class should have is missing.
void show_missing_round(QWidget* parent, const QString& ak, int runde);
