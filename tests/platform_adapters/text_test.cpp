/*
 * Checks how text is fitted to the code page of the tables, how it is sorted, how a path is kept
 * on one line and what an input field accepts. The cp1252 functions and the collation work on
 * plain strings. The last test drives a real TextField by typing, by pasting and through its
 * context menu, all of which must lead to the same storable text.
 */
#include "platform_adapters/code_page.h"
#include "platform_adapters/collation.h"
#include "platform_adapters/text.h"
#include "platform_adapters/ui/text_field.h"
#include "tests/support/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBoundaryFinder>
#include <QTextLayout>

using testing::ElementsAre;

namespace {

TEST(CodePage, EveryByteComesBackAndCapitalsStayInThePage)
{
    QByteArray all(256, '\0');
    std::iota(all.begin(), all.end(), '\0');
    // This includes the bytes to which the code page assigns no character; they must not be lost
    // either.
    EXPECT_EQ(cp1252::encode(cp1252::decode(all)), all);
    EXPECT_EQ(cp1252::decode("\x80\x8A\xE4\xDF"), "€Šäß");
    // The capitals of ß and µ do not exist as single characters in the page, so both letters stay
    // as they are.
    EXPECT_EQ(cp1252::upper("weiß, mü, é, µ"), "WEIß, MÜ, É, µ");
}

TEST(CodePage, FoldsTheLettersThatItLacksToTheirBaseLetters)
{
    // Letters that the page has, such as ó, Š and Ø, keep their marks. Characters without a base
    // letter pass through unchanged, as the next check shows.
    EXPECT_EQ(cp1252::fold(u"Łukasz Wójcik, KS Śląsk, Řehoř Čech, Iğdır, Đoković, Øster, Šťáva"),
              "Lukasz Wójcik, KS Slask, Rehor Cech, Igdir, Dokovic, Øster, Štáva");
    EXPECT_EQ(cp1252::fold(u"漢 € ∑ ǅ"), "漢 € ∑ ǅ");
}

TEST(CodePage, ComposesLettersWrittenWithSeparateAccentsBeforeItFolds)
{
    // Composing comes first, so u with its mark becomes ü and survives, while Č is not in the page
    // and folds to C. No composed x exists, so its mark is dropped. What still cannot be stored
    // becomes the given character, or disappears if none is given.
    EXPECT_EQ(cp1252::storable(u"Mu\u0308ller, S\u030Cimon, C\u030Cech, x\u0308, 漢 €", u'_'),
              "Müller, Šimon, Cech, x, _ €");
    EXPECT_EQ(cp1252::storable(u"漢 Li\u0301"), " Lí");
}

TEST(Collation, FollowsTheGermanOrder)
{
    // Digits compare one by one, so "1200" comes before "9". Umlauts sort with their base letters
    // and ß as ss, hence Weiß before Weist. Case and umlaut decide only between words that are
    // otherwise equal, and a blank inside a name counts.
    const QStringList in_order{"",       " 987",   "-ohne-", "1200",     "9",       "Abel",
                               "Ärger",  "Arndt",  "Herren", "Herren A", "HerrenA", "Muller",
                               "Müller", "müller", "Mutz",   "Weiß",     "Weist",   "zu"};
    for (qsizetype i = 1; i < in_order.size(); ++i)
        EXPECT_LT(german_key(in_order[i - 1]), german_key(in_order[i])) << in_order[i].toStdString();
    EXPECT_EQ(german_key(u"Damen  "), german_key(u"Damen"));
    // Joined keys must compare field by field: "TV" comes before "TV A", whatever name follows.
    EXPECT_LT(german_key(u"TV") + german_key(u"Zorn"), german_key(u"TV A") + german_key(u"Abel"));
}

TEST(Collation, EqualKeysKeepTheirOrderInBothDirections)
{
    const std::vector<int> keys{1, 2, 1, 2};
    EXPECT_THAT(order_by(keys, std::identity()), ElementsAre(0, 2, 1, 3));
    // Descending is not the ascending result reversed, which would be 3, 1, 2, 0 and would swap
    // the equal ones.
    EXPECT_THAT(order_by(keys, std::identity(), Direction::descending), ElementsAre(1, 3, 0, 2));
}

/// The lines that a message box's label gives the text when it has no room at all.
int lines_laid_out(const QString& text)
{
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // At this width a line ends at each place where a break is allowed, so the number of lines
        // shows how many such places there are.
        line.setLineWidth(1);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

TEST(OnOneLine, LeavesNoPlaceToBreakTheLineAndNothingToSee)
{
    for (const QString path : {"C:\\EXTERNE_v_ERGEBNISANZEIGE\\Langname_Spieler_fuer_Urkunden.xlsx",
                               "/home/mein Turnier/x-y.xlsx", "C:\\Übung\\\U0001F3D3.xlsx",
                               "nach:  C:\\EXTERNE_v_ERGEBNISANZEIGE\\Langname_Spieler_fuer_Urkunden.xlsx"}) {
        const QString joined = on_one_line(path);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, joined);
        // The search starts at the beginning, so the first boundary found must be the end of the
        // text.
        EXPECT_EQ(breaks.toNextBoundary(), joined.size()) << path.toStdString();
        EXPECT_EQ(lines_laid_out(joined), 1) << path.toStdString();
        // Without the invisible joiners and with plain blanks the path must be unchanged. The copy
        // is needed because remove() works in place.
        EXPECT_EQ(QString(joined).remove(QChar(0x2060)).replace(QChar::Nbsp, u' '), path);
    }
}

using TextFieldTest = WindowTest;

TEST_F(TextFieldTest, TakesOnlyWhatATableCanStore)
{
    TextField field("in_name", 10, Capitals::first);
    show_window(field);
    type("łć");
    QApplication::clipboard()->setText("z\nu\u0308s\u0301 漢 und viel mehr");
    field.paste();
    // The first letter typed becomes a capital, the line break a blank, and the character that
    // cannot be stored is left out.
    EXPECT_THAT(field.text().toStdString(), testing::StartsWith("Lcz üs "));
    EXPECT_LE(field.text().size(), 10);

    field.show_stored("von Ahorn");
    // A stored value is shown as it is, without the capital that typing would give it.
    EXPECT_EQ(field.text(), "von Ahorn");

    // Its length counts the letters once they are composed.
    TextField name("in_name", 20);
    show_window(name);
    // The text has 22 characters with its separate marks and 20 once composed, so a limit applied
    // too early would cut off its end.
    QApplication::clipboard()->setText("Mu\u0308ller-Lu\u0308denscheid H");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name.text(), "Müller-Lüdenscheid H");

    name.clear();
    QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, {1, 1}, name.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&name, &menu_key);
    auto* menu = name.findChild<QMenu*>();
    ASSERT_TRUE(menu);
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const QList<QAction*> actions = menu->actions();
    // The entry is found by its shortcut because its wording depends on the language.
    const auto paste =
        std::ranges::find_if(actions, [&](QAction* a) { return a->text().endsWith(shortcut); });
    ASSERT_NE(paste, actions.end());
    (*paste)->trigger();
    menu->close();
    EXPECT_EQ(name.text(), "Müller-Lüdenscheid H");
}

} // namespace
