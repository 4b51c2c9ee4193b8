// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// A written reading into the real window: the copied line of every state pasted back with
// Ctrl+V into the same kind and band count showing other colours; the clicks a paste stands
// for, each one a click the state offers; a clipboard that holds no reading changing nothing
// and saying why, under the full-value box and to screen readers; the line typed after
// Ctrl+F, with what it will set shown while typing; the boxes' context menu.

#include "keyboard_driving.h"
#include "locale_texts.h"
#include "parse_reading.h"
#include "paste_reading.h"
#include "state_routes.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using locale_texts::in_locale;

const char* const box_names[] = {"Result", "Ed_Izm", "Result2", "R_Full", "Result3", "Result4"};
using Boxes = std::array<QString, 6>;

class Paste_Window : public ::testing::Test {
protected:
    void SetUp() override {
        keys::activate(ui);
        // Made before anything is pasted: the notice and the entry, made on first use, are
        // not controls of the form.
        probe = std::make_unique<Window_Probe>(ui.window());
    }

    void click(QAnyStringView name) {
        ui.click(name);
        state = model::after(state, name);
    }

    Boxes boxes() const {
        Boxes b;
        for (std::size_t i = 0; i < b.size(); ++i) {
            b[i] = ui.text(QLatin1String(box_names[i]));
        }
        return b;
    }

    QString copied_line() {
        QApplication::clipboard()->setText(QStringLiteral("(untouched)"));
        keys::press(ui, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }

    void ctrl_v() { keys::press(ui, Qt::Key_V, Qt::ControlModifier); }

    // What the paste must have clicked, worked out from the state before and the one the
    // window shows now: the kind, the band count, each band that changed. Each click must be
    // one the state offers; the window must then agree with the click model in every bar,
    // visibility, option and box.
    void expect_clicks_reached_it(const std::string& step) {
        const Reading now = ui.window().reading();
        model::State expected = state;
        std::vector<QString> clicks;
        if (now.kind != expected.kind) {
            clicks.push_back(keys::kind_option(now.kind));
        }
        const auto apply = [&](const QString& name) {
            bool offered = false;
            for (const model::Click& c : model::clickable(expected)) {
                offered = offered || c.control == name;
            }
            EXPECT_TRUE(offered) << name.toStdString() << " is not offered, " << step;
            expected = model::after(expected, name);
        };
        for (const QString& name : clicks) {
            apply(name);
        }
        if (now.Band_Count != expected.bands) {
            apply(QStringLiteral("L%1_En").arg(now.Band_Count));
        }
        for (int band = 1; band <= expected.bands; ++band) {
            const auto b = static_cast<std::size_t>(band - 1);
            if (expected.selection[b] != now.Band_Sel[b]) {
                apply(QStringLiteral("L%1_%2").arg(band).arg(now.Band_Sel[b]));
            }
        }
        for (const std::string& difference : probe->differences(expected)) {
            ADD_FAILURE() << difference << " after " << step;
        }
        state = expected;
    }

    QLabel* notice() const {
        auto* n = ui.window().findChild<QLabel*>(QStringLiteral("Reading_Notice"));
        return n && n->isVisible() ? n : nullptr;
    }

    Window_Driver ui;
    model::State state;
    std::unique_ptr<Window_Probe> probe;
};

// ---- The round trip of every state ---------------------------------------------------

class Paste_Round_Trip : public Paste_Window, public ::testing::WithParamInterface<model::Route> {
protected:
    // Clicks each band's colour where its column shows it.
    void show_colours(const std::array<int, 5>& colours) {
        for (int band = 1; band <= 5; ++band) {
            const QString name =
                QStringLiteral("L%1_%2").arg(band).arg(colours[static_cast<std::size_t>(band - 1)]);
            if (ui.shown(name)) {
                click(name);
            }
        }
    }

    // Other colours than shown on every band whose column offers any.
    void show_other_colours() {
        for (int band = 1; band <= 5; ++band) {
            const int now = state.selection[static_cast<std::size_t>(band - 1)];
            for (const int index : {5, 6, 3, 1, 7, 2, 10, 11, 8, 4, 0, 9}) {
                const QString name = QStringLiteral("L%1_%2").arg(band).arg(index);
                if (index != now && ui.shown(name)) {
                    click(name);
                    break;
                }
            }
        }
    }
};

// The power of ten of a multiplier text: "0,01" -2, "1" 0, "1000" 3.
int exponent_of(const QString& multiplier) {
    const QString sep = locale_texts::separator();
    if (multiplier.startsWith(QStringLiteral("0") + sep)) {
        return -static_cast<int>(multiplier.size() - 2);
    }
    return static_cast<int>(multiplier.size() - 1);
}

QString multiplier_text(int exponent) {
    if (exponent < 0) {
        return QStringLiteral("0") + locale_texts::separator() +
               QString(-exponent - 1, QLatin1Char('0')) + QStringLiteral("1");
    }
    return QStringLiteral("1") + QString(exponent, QLatin1Char('0'));
}

TEST_P(Paste_Round_Trip, TheCopiedLinePastedIntoOtherColoursReadsTheSameInAllSixBoxes) {
    for (const QString& name : GetParam().clicks) {
        click(name);
    }
    // Bands 1 to 5 each; a colour a column does not offer is left out there.
    const std::array<int, 5> readings[] = {
        {4, 7, 2, 10, 1}, // 4,7 kΩ ± 5 %; 47 nF ± 5 %, 10v
        {1, 0, 0, 11, 3}, // orange: a tolerance "-" in five-band resistance
        {9, 9, 9, 8, 0},  // white digits, gray; a black voltage band
        {0, 0, 0, 0, 9},  // zero
        {0, 4, 2, 2, 2},  // a first digit of 0 that need not be
    };
    for (const auto& colours : readings) {
        show_colours(colours);
        const Boxes copied = boxes();
        const QString line = copied_line();
        const std::string step = GetParam().name + std::string(": ") + line.toStdString();
        show_other_colours();
        const Boxes other = boxes();
        ctrl_v();
        EXPECT_EQ(notice(), nullptr)
            << step << ": " << (notice() ? notice()->text().toStdString() : "");
        expect_clicks_reached_it(step);

        // What the line cannot carry: the tolerance and voltage bands of "-" keep the other
        // colours' own; digits that begin with 0 come back with the 0 moved to the end and
        // the multiplier a tenth, as far as the column's multipliers go.
        Boxes expected = copied;
        if (copied[4] == QStringLiteral("-")) {
            expected[4] = other[4];
        }
        if (copied[5] == QStringLiteral("-") || !ui.shown(QStringLiteral("Result4"))) {
            expected[5] = other[5];
        }
        const QString digits = copied[0];
        const auto zeros =
            digits.size() - QString(digits).remove(QRegularExpression(u"^0+"_s)).size();
        if (zeros > 0 && zeros < digits.size()) {
            const bool five_band_capacitor =
                state.kind == Elem_Kind::capacitance && state.bands == 5;
            const int lowest = five_band_capacitor ? 0 : -2;
            const int exponent = exponent_of(copied[2]);
            const auto shift = std::min<qsizetype>(zeros, exponent - lowest);
            expected[0] = digits.mid(shift) + QString(shift, QLatin1Char('0'));
            expected[2] = multiplier_text(exponent - static_cast<int>(shift));
        }
        EXPECT_EQ(boxes(), expected) << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Every_State, Paste_Round_Trip, ::testing::ValuesIn(model::routes),
                         model::route_name);

// Five-band resistance with a gold third band carried over shows "?": whatever its copy
// leaves on the clipboard is no reading, and pasting it changes nothing.
TEST_F(Paste_Window, AnUnknownValueIsNoReadingAndChangesNothing) {
    for (const char* name : {"L4_En", "L3_10", "L5_En"}) {
        click(name);
    }
    ASSERT_EQ(ui.text(u"R_Full"_s), u"?"_s);
    copied_line();
    const Boxes before = boxes();
    ctrl_v();
    ASSERT_NE(notice(), nullptr);
    EXPECT_FALSE(notice()->text().isEmpty());
    EXPECT_EQ(boxes(), before);
    for (const std::string& difference : probe->differences(state)) {
        ADD_FAILURE() << difference;
    }
}

// ---- Ctrl+V and what it says ---------------------------------------------------------

struct Bad_Clipboard {
    const char* what;
    void (*fill)(QClipboard*);
    const char* reason;
};

const Bad_Clipboard bad_clipboards[] = {
    {"empty", [](QClipboard* c) { c->setText(QString()); }, "Буфер обмена пуст"},
    {"blank", [](QClipboard* c) { c->setText(QStringLiteral("  \t ")); }, "Буфер обмена пуст"},
    {"an image",
     [](QClipboard* c) {
         QImage image(8, 8, QImage::Format_RGB32);
         image.fill(Qt::red);
         c->setImage(image);
     },
     "В буфере обмена картинка, а не номинал"},
    {"no text at all",
     [](QClipboard* c) {
         auto* data = new QMimeData;
         data->setData(QStringLiteral("application/octet-stream"), QByteArray("4K7"));
         c->setMimeData(data);
     },
     "В буфере обмена нет текста"},
    {"10 000 characters", [](QClipboard* c) { c->setText(QString(10000, QLatin1Char('4'))); },
     "Слишком длинный текст: номинал пишут одной короткой строкой"},
    {"two lines", [](QClipboard* c) { c->setText(QStringLiteral("4,7 кОм\n± 5 %")); },
     "Несколько строк: номинал пишут одной строкой"},
    {"no reading", [](QClipboard* c) { c->setText(QStringLiteral("Hello")); },
     "Нет номинала: текст начинается не с числа, а с «Hello»"},
    {"one digit too precise", [](QClipboard* c) { c->setText(QStringLiteral("4,75 нФ")); },
     "У конденсатора две значащие цифры; три бывают только у резистора с пятью полосами"},
};

TEST_F(Paste_Window, ABadClipboardChangesNothingAndSaysWhyUnderTheFullValueBox) {
    click(u"L4_En"_s);
    click(u"L1_4"_s);
    const Boxes before = boxes();
    const QWidget* full = ui.control("R_Full");
    for (const Bad_Clipboard& c : bad_clipboards) {
        c.fill(QApplication::clipboard());
        ctrl_v();
        EXPECT_EQ(boxes(), before) << c.what;
        for (const std::string& difference : probe->differences(state)) {
            ADD_FAILURE() << difference << " with " << c.what;
        }
        QLabel* shown = notice();
        ASSERT_NE(shown, nullptr) << c.what;
        EXPECT_EQ(shown->text(), QString::fromUtf8(c.reason)) << c.what;
        // Just under the box, its left edges in line.
        EXPECT_EQ(shown->pos(), full->mapToGlobal(QPoint(0, full->height() + 2))) << c.what;
        // Screen readers meet it as a notification named by the reason, shown.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(shown);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->role(), QAccessible::Notification) << c.what;
        EXPECT_EQ(spoken->text(QAccessible::Name), QString::fromUtf8(c.reason)) << c.what;
        EXPECT_FALSE(spoken->state().invisible) << c.what;
    }
    // A reading then goes in and takes the notice away.
    QApplication::clipboard()->setText(QStringLiteral("4K7J"));
    ctrl_v();
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(ui.text("R_Full"), in_locale(QStringLiteral("4,7 кОм")));
    EXPECT_EQ(ui.text(u"Result3"_s), u"5% (J)"_s);
    expect_clicks_reached_it("4K7J");
}

// The window reads a pasted value with its locale's symbols: where the decimal is a point,
// a comma between thousands groups them; where it is the comma, it is the decimal comma.
TEST_F(Paste_Window, APastedValueIsReadWithTheLocalesSymbols) {
    QApplication::clipboard()->setText(QStringLiteral("10,000 pF"));
    ctrl_v();
    EXPECT_EQ(notice(), nullptr);
    const bool point = locale_texts::separator() == QStringLiteral(".");
    EXPECT_EQ(ui.text("R_Full"), point ? QStringLiteral("10 нФ") : QStringLiteral("10 пФ"));
    // Grouped by spaces, as Russian writes it, in every locale; and the locale's own
    // decimal symbol, whatever it is.
    QApplication::clipboard()->setText(QStringLiteral("4 700 Ом"));
    ctrl_v();
    EXPECT_EQ(ui.text("R_Full"), in_locale(QStringLiteral("4,7 кОм")));
    QApplication::clipboard()->setText(QStringLiteral("4") + locale_texts::separator() +
                                       QStringLiteral("7 кОм"));
    ctrl_v();
    EXPECT_EQ(ui.text("R_Full"), in_locale(QStringLiteral("4,7 кОм")));
}

TEST_F(Paste_Window, TheNoticeGoesAfterAFewSeconds) {
    QApplication::clipboard()->setText(QStringLiteral("4,7 кОм ± 3 %"));
    ctrl_v();
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->text(), u"Допуск ± 3 % не обозначается цветом"_s);
    QTest::qWait(2000);
    EXPECT_NE(notice(), nullptr) << "still there after two seconds";
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice() == nullptr; }, 5000));
    // And at once with the window.
    ctrl_v();
    ASSERT_NE(notice(), nullptr);
    ui.window().hide();
    EXPECT_EQ(notice(), nullptr);
}

TEST_F(Paste_Window, CtrlVWorksWhereverTheFocusIs) {
    const struct {
        const char* focus;
        const char* text;
        const char* full;
    } cases[] = {
        {"Op_R", "100 мкГн", "100 мкГн"}, {"R_Full", "4,7 кОм ± 5 %", "4,7 кОм"},
        {"Result3", "47n", "47 нФ"},      {"L2_9", "2u2", "2,2 мкФ"},
        {"Exit_Btn", "1M0", "1 МОм"},     {"L3_En", "R47", "0,47 Ом"},
    };
    for (const auto& c : cases) {
        ui.control(c.focus)->setFocus(Qt::OtherFocusReason);
        QApplication::clipboard()->setText(QString::fromUtf8(c.text));
        ctrl_v();
        EXPECT_EQ(ui.text("R_Full"), in_locale(QString::fromUtf8(c.full))) << c.focus;
        expect_clicks_reached_it(c.text);
        EXPECT_TRUE(ui.window().isVisible()) << "Ctrl+V is not Exit";
    }
}

// The kind, then the band count, then the swatches: choosing inductance gives four bands and
// a gold fourth, which a reading of ±20 % then takes to three bands.
TEST_F(Paste_Window, AChangeOfKindGoesThroughTheKindsOptionFirst) {
    for (const char* name : {"L5_2", "L3_En"}) {
        click(name);
    }
    QApplication::clipboard()->setText(QStringLiteral("10 мкГн ± 20 %"));
    ctrl_v();
    EXPECT_TRUE(ui.selected("Op_G"));
    EXPECT_TRUE(ui.selected("L3_En"));
    EXPECT_FALSE(ui.shown("L5_En"));
    expect_clicks_reached_it("10 мкГн ± 20 %");
    EXPECT_EQ(state.selection[3], gold);
    EXPECT_EQ(state.selection[4], 2) << "the hidden fifth band keeps its colour";
    EXPECT_EQ(ui.text(u"R_Full"_s), u"10 мкГн"_s);
    EXPECT_EQ(ui.text(u"Result3"_s), u"20% (M)"_s);
}

// Every state's shown swatches are the colours the reading can choose there.
TEST_F(Paste_Window, TheColoursAReadingChoosesAreTheSwatchesEachStateShows) {
    for (const model::Route& route : model::routes) {
        Window_Driver fresh;
        for (const QString& name : route.clicks) {
            fresh.click(name);
        }
        const Reading r = fresh.window().reading();
        for (int band = 1; band <= 5; ++band) {
            for (int index = 0; index < colour_count; ++index) {
                const QString name = QStringLiteral("L%1_%2").arg(band).arg(index);
                const bool exists = band > 2 || index < 10;
                EXPECT_EQ(
                    column_offers(r.kind, r.Band_Count, band, static_cast<Colour_Index>(index)),
                    exists && fresh.shown(name))
                    << route.name << " " << name.toStdString();
            }
        }
    }
}

// ---- The line typed after Ctrl+F ------------------------------------------------------

QLineEdit* entry_line(Window_Driver& ui) {
    auto* line = ui.window().findChild<QLineEdit*>(QStringLiteral("Value_Text"));
    return line && line->isVisible() ? line : nullptr;
}

// Typed as a keyboard types it, one character at a time (Qt Test types ASCII only).
void type(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

QString preview(Window_Driver& ui) {
    const auto* label = ui.window().findChild<QLabel*>(QStringLiteral("Value_Preview"));
    return label ? label->text() : QString();
}

TEST_F(Paste_Window, CtrlFOpensALineThatSaysWhatItWillSetAndEnterTakesIt) {
    click(u"L4_En"_s);
    ASSERT_EQ(keys::focused(), u"L4_En"_s);
    keys::press(ui, Qt::Key_F, Qt::ControlModifier);
    QLineEdit* line = entry_line(ui);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(keys::focused(), u"Value_Text"_s);
    EXPECT_EQ(line->accessibleName(), u"Номинал для подбора"_s);
    EXPECT_TRUE(preview(ui).startsWith(u"Например:"_s)) << preview(ui).toStdString();
    const Boxes before = boxes();

    // While typing: what it will set, or why it cannot; nothing changes yet.
    const struct {
        const char* typed;
        const char* preview;
    } typing[] = {
        {"4K7J", "жёлтый, фиолетовый, красный, золотой"},
        {"4,75 нФ",
         "У конденсатора две значащие цифры; три бывают только у резистора с пятью полосами"},
        {"100 мкГн", "Индуктивность, 4 полосы: коричневый, чёрный, коричневый, золотой"},
        {"47 нФ ± 5 %, 10v",
         "Емкость, 5 полос: жёлтый, фиолетовый, оранжевый, золотой, коричневый"},
        {"4,7 кОм ± 5 %", "жёлтый, фиолетовый, красный, золотой"},
    };
    for (const auto& t : typing) {
        line->clear();
        type(line, in_locale(QString::fromUtf8(t.typed)));
        EXPECT_EQ(preview(ui), QString::fromUtf8(t.preview)) << t.typed;
        EXPECT_EQ(line->accessibleDescription(), preview(ui)) << t.typed;
        EXPECT_EQ(boxes(), before) << t.typed;
    }
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(entry_line(ui), nullptr) << "Enter closes the line";
    EXPECT_EQ(keys::focused(), u"L4_En"_s) << "the focus goes back";
    EXPECT_EQ(ui.text(u"Result"_s), u"47"_s);
    EXPECT_EQ(ui.text(u"Result2"_s), u"100"_s);
    EXPECT_EQ(ui.text("R_Full"), in_locale(QStringLiteral("4,7 кОм")));
    EXPECT_EQ(ui.text(u"Result3"_s), u"5% (J)"_s);
    expect_clicks_reached_it("4,7 кОм ± 5 % typed");
}

TEST_F(Paste_Window, AReadingTheBandsCannotShowKeepsTheLineOpenAndEscClosesIt) {
    keys::press(ui, Qt::Key_F, Qt::ControlModifier);
    QLineEdit* line = entry_line(ui);
    ASSERT_NE(line, nullptr);
    const Boxes before = boxes();
    type(line, QStringLiteral("10 мкГн ± 1 %"));
    QTest::keyClick(line, Qt::Key_Return);
    ASSERT_NE(entry_line(ui), nullptr) << "the line stays for a correction";
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->text(), u"У катушки допуск ± 5 % или ± 10 %, с тремя полосами ± 20 %"_s);
    EXPECT_EQ(boxes(), before);
    // Ctrl+V in the line pastes into the line, not into the window.
    QApplication::clipboard()->setText(QStringLiteral("47n"));
    line->selectAll();
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line->text(), u"47n"_s);
    EXPECT_EQ(boxes(), before);
    QTest::keyClick(line, Qt::Key_Escape);
    EXPECT_EQ(entry_line(ui), nullptr);
    EXPECT_EQ(keys::focused(), u"Op_R"_s) << "back where it was at the start";
    EXPECT_EQ(boxes(), before);
    for (const std::string& difference : probe->differences(state)) {
        ADD_FAILURE() << difference;
    }
    // Opened again, the last text is there, selected to be typed over.
    keys::press(ui, Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(entry_line(ui), nullptr);
    EXPECT_EQ(entry_line(ui)->selectedText(), u"47n"_s);
}

// ---- The boxes' context menu ----------------------------------------------------------

QMenu* open_context_menu(QWidget* box) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, box->rect().center(),
                            box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* action_named(QMenu* menu, const QString& prefix) {
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(prefix)) {
            return action;
        }
    }
    return nullptr;
}

TEST_F(Paste_Window, EveryBoxsMenuOffersPasteBesideCopyAllAndTheLineToType) {
    click(u"Op_C"_s);
    for (const char* name : {"Result", "Ed_Izm", "Result2", "R_Full", "Result3", "Result4"}) {
        QMenu* menu = open_context_menu(ui.control(name));
        ASSERT_NE(menu, nullptr) << name;
        const QList<QAction*> actions = menu->actions();
        QAction* copy_all = action_named(menu, QStringLiteral("Копировать всё"));
        QAction* paste = action_named(menu, QStringLiteral("Вставить"));
        QAction* find = action_named(menu, QStringLiteral("Подобрать по номиналу…"));
        ASSERT_TRUE(copy_all && paste && find) << name;
        EXPECT_EQ(actions.indexOf(paste), actions.indexOf(copy_all) + 1) << name;
        EXPECT_EQ(actions.indexOf(find), actions.indexOf(paste) + 1) << name;
        EXPECT_TRUE(paste->text().endsWith(
            QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)));
        QApplication::clipboard()->setText(QStringLiteral("47 нФ ± 5 %, 10v"));
        paste->trigger();
        menu->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(ui.text(u"R_Full"_s), u"47 нФ"_s) << name;
        EXPECT_EQ(ui.text(u"Result4"_s), u"10v"_s) << name;
        expect_clicks_reached_it(name);
        // Back to other colours for the next box.
        click(u"L1_1"_s);
    }
    QMenu* menu = open_context_menu(ui.control("R_Full"));
    ASSERT_NE(menu, nullptr);
    action_named(menu, QStringLiteral("Подобрать по номиналу…"))->trigger();
    menu->close();
    QCoreApplication::processEvents();
    // The offscreen platform leaves the window inactive after a popup; a desktop activates it.
    keys::activate(ui);
    EXPECT_NE(entry_line(ui), nullptr);
    EXPECT_EQ(keys::focused(), u"Value_Text"_s);
}

} // namespace

namespace {

// The line is not modal: Tab goes on from it into the form, round to it again, and past it
// once it is closed.
TEST_F(Paste_Window, TabGoesFromTheOpenLineIntoTheFormAndBack) {
    keys::press(ui, Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(keys::focused(), u"Value_Text"_s);
    type(entry_line(ui), QStringLiteral("47n"));
    EXPECT_EQ(preview(ui), u"Емкость, 5 полос: жёлтый, фиолетовый, оранжевый, белый, белый"_s);
    keys::press(ui, Qt::Key_Tab);
    EXPECT_EQ(keys::focused(), u"Op_R"_s);
    // A choice made meanwhile in the window is what the line's reading starts from.
    click(u"Op_C"_s);
    keys::press(ui, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(keys::focused(), u"Value_Text"_s);
    EXPECT_EQ(preview(ui), u"жёлтый, фиолетовый, оранжевый, белый, белый"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(entry_line(ui), nullptr);
    keys::press(ui, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(keys::focused(), u"Exit_Btn"_s);
}

} // namespace

namespace {

// ---- A paste or a typed value shows its reading once ---------------------------------

// Counts, for each output box, how often its text changes (what a screen reader hears), and
// for each band bar how often its colour changes.
class Change_Count : public QObject {
public:
    explicit Change_Count(Window_Driver& ui) {
        for (const char* name : box_names) {
            auto* box = ui.get<QLineEdit>(QLatin1String(name));
            QObject::connect(box, &QLineEdit::textChanged, this,
                             [this, name] { ++changes[QLatin1String(name)]; });
        }
        for (int band = 1; band <= 5; ++band) {
            QWidget* bar = ui.control(QStringLiteral("Line%1").arg(band));
            bar_names[bar] = bar->objectName();
            bar->installEventFilter(this);
        }
    }

    // Every name whose count is above one, with its count.
    QStringList more_than_once() const {
        QStringList out;
        for (auto at = changes.begin(); at != changes.end(); ++at) {
            if (at.value() > 1) {
                out << QStringLiteral("%1 %2 times").arg(at.key()).arg(at.value());
            }
        }
        return out;
    }

    QHash<QString, int> changes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QString bar = bar_names.value(watched);
        if (event->type() == QEvent::PaletteChange) {
            ++changes[bar + QStringLiteral(" colour")];
        }
        return false;
    }

private:
    QHash<QObject*, QString> bar_names;
};

// A paste or a typed value is shown once: no box passes through the texts of the steps on
// the way (a full value in the old unit, then with the old digits, ...).
TEST_F(Paste_Window, APasteAndATypedValueChangeEachBoxAndBarOnce) {
    // From five white bands of resistance: the kind, the band count and all five colours
    // change, and every box.
    {
        const Boxes before = boxes();
        Change_Count count(ui);
        QApplication::clipboard()->setText(QStringLiteral("47 нФ ± 5 %, 10v"));
        ctrl_v();
        EXPECT_EQ(count.more_than_once(), QStringList{});
        for (std::size_t i = 0; i < before.size(); ++i) {
            const QString name = QLatin1String(box_names[i]);
            EXPECT_EQ(count.changes.value(name), 1)
                << box_names[i] << " changed, " << before[i].toStdString() << " to "
                << ui.text(name).toStdString();
        }
        EXPECT_EQ(ui.text("R_Full"), "47 нФ");
        EXPECT_EQ(ui.text("Result4"), "10v");
        for (int band = 1; band <= 5; ++band) {
            EXPECT_EQ(count.changes.value(QStringLiteral("Line%1 colour").arg(band)), 1) << band;
        }
        expect_clicks_reached_it("47 нФ ± 5 %, 10v pasted");
    }
    // Typed: to inductance, four bands, brown, black, brown, gold; band 5 is hidden and
    // keeps brown, band 4 was gold already.
    {
        Change_Count count(ui);
        keys::press(ui, Qt::Key_F, Qt::ControlModifier);
        QLineEdit* line = entry_line(ui);
        ASSERT_NE(line, nullptr);
        type(line, QStringLiteral("100 uH"));
        QTest::keyClick(line, Qt::Key_Return);
        EXPECT_EQ(count.more_than_once(), QStringList{});
        for (const char* name : {"Result", "Ed_Izm", "Result2", "R_Full"}) {
            EXPECT_EQ(count.changes.value(QLatin1String(name)), 1) << name;
        }
        // Gold before and after: ± 5 %.
        EXPECT_EQ(count.changes.value("Result3"), 0);
        EXPECT_EQ(ui.text("R_Full"), in_locale(QStringLiteral("100 мкГн")));
        const int colours[] = {1, 1, 1, 0, 0};
        for (int band = 1; band <= 5; ++band) {
            EXPECT_EQ(count.changes.value(QStringLiteral("Line%1 colour").arg(band)),
                      colours[band - 1])
                << band;
        }
        expect_clicks_reached_it("100 uH typed");
    }
}

} // namespace
