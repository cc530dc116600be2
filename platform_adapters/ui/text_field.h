#pragma once

#include <QLineEdit>
#include <QValidator>

enum class Capitals { as_typed, first, all };

/// Lets through only what a table can store: whatever is typed or pasted has its letters that the code page
/// lacks turned into their base letters and loses the other characters that it lacks, and line breaks and
/// tabs become blanks.
class CodePageValidator : public QValidator {
public:
    explicit CodePageValidator(QObject* parent, Capitals capitals = Capitals::as_typed)
        : QValidator(parent), capitals_(capitals)
    {}

    State validate(QString& text, int& cursor) const override;

    /// What was typed and could not be kept while the text held nothing but blanks, so that a caller can say
    /// why a text that was typed is empty.
    const QString& lost() const { return lost_; }
    void forget() { lost_.clear(); }

private:
    Capitals capitals_;
    mutable QString lost_;
};

/// An entry field for a text of at most `length` characters that goes into a table.
class TextField : public QLineEdit {
    Q_OBJECT

public:
    TextField(const QString& name, int length, Capitals capitals = Capitals::as_typed);

    /// Shows a stored text as it is, also where typing it would give capitals.
    void show_stored(const QString& text);

    /// The characters typed into the field since it last showed a stored text, which it could not keep, while
    /// it holds nothing but blanks: "王小明" after typing "王 小明".
    QString unstorable() const;

    QSize sizeHint() const override;

signals:
    void focus_gained();

    /// Not emitted when the focus only goes to a menu or to another window.
    void focus_left();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Pasted text is composed before the field counts its letters, as it often comes with separate accents,
    // which the field's length would otherwise count as letters.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void paste_composed();

    CodePageValidator* code_page_;
};
