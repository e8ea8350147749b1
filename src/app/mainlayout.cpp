// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its pages and the work sheet.

#include "mainlayout.h"

#include "pagetexts.h"
#include "version.h"

namespace app {

namespace {

using ui::Align;
using ui::Component;
using ui::FontStyle;
using ui::Kind;
using ui::WindowLayout;

// Colours are written as 0xRRGGBB values, the form the table's background and foreground fields
// take; the memos' pale backgrounds are given inline in their rows.
constexpr QRgb Cream = 0xFFFBF0;
constexpr QRgb Maroon = 0x800000;
constexpr QRgb Navy = 0x000080;
// Only the divider between the step guide and the rule uses this colour, as its background.
constexpr QRgb Fuchsia = 0xFF00FF;

// digitCell gives every cell of the sheet this font, so all fourteen digit cells change together.
constexpr FontStyle CellFont{"Comic Sans MS", 16};
// The three row captions take this font, with the third field set, which CellFont and TensFont
// leave at its default.
constexpr FontStyle CaptionFont{"Benguiat Bk BT", 16, true};
// The tens labels are 6 by 10 at design size, so their font is the smallest on the sheet.
constexpr FontStyle TensFont{"Arial Black", 8};
// HeaderFont and AboutLineFont name no family, only a size and the third field; the five story
// header lines share the first, the slogan and the one-line about facts the second.
constexpr FontStyle HeaderFont{nullptr, 11, true};
constexpr FontStyle AboutLineFont{nullptr, 15, true};
// The captions end at their right edge, so the three line up at x 275 to 276 (159 + 117, 187 + 88,
// 188 + 88) however long the translated word is.
constexpr Qt::Alignment RightAligned = Qt::AlignRight | Qt::AlignVCenter;

// The version from version.h as a QString; the story header, the about version line and the about
// facts all take it from here.
QString version()
{
    return QString::fromLatin1(ProgramVersion);
}

// One instantiation per header line, storyHeader<0> to storyHeader<4> for storyLine1 to
// storyLine5: each is a plain function the table's lines field can hold, and each call rebuilds
// the whole list from the version and picks its line.
template<int Index>
QStringList storyHeader()
{
    // QList::value gives an empty string for an index past the end, so a list of three lines
    // leaves storyLine4 and storyLine5 empty rather than reading beyond it.
    return {storyHeaderLines(version()).value(Index)};
}

// aboutFact<0> to aboutFact<6> feed aboutFact1 to aboutFact7, built the same way as storyHeader.
template<int Index>
QStringList aboutFact()
{
    // recordGoesToClassServer() is asked at every call, so the facts follow its answer at the time
    // the lines are built; an index past the list's end again gives an empty line.
    return {aboutFactLines(version(), recordGoesToClassServer()).value(Index)};
}

// A cell of the work sheet that takes one digit.
Component digitCell(const char *name, QPoint at, int tabOrder, int role, int position,
                    const char *accessibleName, const char *accessibleDescription = nullptr)
{
    // Every cell is 19 by 27 at design size on the sheet, in CellFont. Position is the digit's
    // column counted from the units; bindComponents stores each cell at index position minus one
    // of its family's array, while the multiplier cell is always bound as position 1 whatever its
    // row says. tabOrder sets where the cell stands in focus order.
    return {.kind = Kind::Edit, .name = name, .parent = "sheet", .geometry = {at, QSize(19, 27)},
            .font = CellFont, .tabOrder = tabOrder, .role = role, .position = position,
            .accessibleName = accessibleName, .accessibleDescription = accessibleDescription};
}

// The tens a product column carries, above that column's cell. A screen
// reader names it by the digit it shows, and tells what it is after that.
Component tensLabel(const char *name, int left, int position, const char *accessibleDescription)
{
    // Every tens label has the top 137, just above the product row at 150, and a 6 by 10 size;
    // only left varies, within two pixels of the product cell of the same position (230 over Ep2's
    // 230, 204 over Ep3's 206). Each starts with the text "0", and render replaces it with the
    // exercise's tens text for that position.
    return {.kind = Kind::Label, .name = name, .parent = "sheet", .geometry = {left, 137, 6, 10}, .text = "0",
            .font = TensFont, .role = Role::TensLabel, .position = position,
            .accessibleDescription = accessibleDescription};
}

// The window's texts use the context "MainWindow", which every QT_TRANSLATE_NOOP in the table uses
// as well. The window opens at 713, 134 with a client area of 440 by 588.
const WindowLayout Window{
    .context = "MainWindow",
    .caption = QT_TRANSLATE_NOOP("MainWindow", "Corvane Brenvola Multiplication"),
    .position = {713, 134},
    .clientSize = {440, 588},
    .icon = ":/pictures/icon16.png",
};

// Each row names its parent by object name, and every parent stands above its children. Tab orders
// run 0 to 13 over the sheet: the multiplicand from thousands to units, then the multiplier, then
// the product from units up to hundred-millions; 14 to 24 go to the about texts. Cell names such
// as Emd4, Emr1 and Ep1 are both the captions' labelFor targets and what bindComponents finds by
// findChild, so a renamed cell needs both changed. The ProgressPage row has no children here:
// showProgressPage fills it the first time it is shown.
const Component Components[] = {
    {.kind = Kind::Pages, .name = "pages"},
    {.kind = Kind::Page, .name = "StoryPage", .parent = "pages", .accessibleName = QT_TRANSLATE_NOOP("MainWindow", "Story page")},
    {.kind = Kind::Page, .name = "WorkPage", .parent = "pages", .role = Role::WorkPage,
     .accessibleName = QT_TRANSLATE_NOOP("MainWindow", "Work page"), .fillsWindow = true},
    {.kind = Kind::Page, .name = "AboutPage", .parent = "pages", .accessibleName = QT_TRANSLATE_NOOP("MainWindow", "About page")},
    {.kind = Kind::Page, .name = "HelpPage", .parent = "pages", .accessibleName = QT_TRANSLATE_NOOP("MainWindow", "Help page")},
    // Built the first time it is shown.
    {.kind = Kind::Page, .name = "ProgressPage", .parent = "pages", .role = Role::ProgressPage,
     .accessibleName = QT_TRANSLATE_NOOP("MainWindow", "Progress page")},

    // Story page
    {.kind = Kind::Panel, .name = "storyPanel", .parent = "StoryPage", .align = Align::Client, .background = Cream},
    {.kind = Kind::Panel, .name = "storyHeader", .parent = "storyPanel", .align = Align::Top, .geometry = {0, 0, 0, 184}},
    {.kind = Kind::Picture, .name = "storyPicture", .parent = "storyHeader", .align = Align::Right,
     .geometry = {0, 0, 128, 0}, .picture = ":/pictures/story.bmp", .largePicture = ":/pictures/story-large.png",
     .accessibleName = QT_TRANSLATE_NOOP("MainWindow", "A slate with a worked multiplication")},
    {.kind = Kind::Label, .name = "storyTitle", .parent = "storyHeader", .geometry = {21, 11, 200, 41},
     .text = QT_TRANSLATE_NOOP("MainWindow", "Brenvola Multiplication"), .font = {"gothic [alias]", 20, true}, .foreground = Maroon,
     .wordWrap = true},
    {.kind = Kind::Label, .name = "storyLine1", .parent = "storyHeader", .geometry = {15, 86, 260, 16},
     .lines = storyHeader<0>, .font = HeaderFont},
    {.kind = Kind::Label, .name = "storyLine2", .parent = "storyHeader", .geometry = {15, 110, 260, 14},
     .lines = storyHeader<1>, .font = HeaderFont, .foreground = Maroon},
    {.kind = Kind::Label, .name = "storyLine3", .parent = "storyHeader", .geometry = {15, 124, 260, 14},
     .lines = storyHeader<2>, .font = HeaderFont, .foreground = Navy},
    {.kind = Kind::Label, .name = "storyLine4", .parent = "storyHeader", .geometry = {15, 146, 260, 14},
     .lines = storyHeader<3>, .font = HeaderFont, .foreground = Maroon},
    {.kind = Kind::Label, .name = "storyLine5", .parent = "storyHeader", .geometry = {15, 159, 260, 14},
     .lines = storyHeader<4>, .font = HeaderFont, .foreground = Navy},
    {.kind = Kind::Memo, .name = "storyText", .parent = "storyPanel", .align = Align::Client, .lines = storyLines,
     .font = {nullptr, 13, true}, .background = 0xFFFFDD, .alwaysShowScrollBar = true,
     .accessibleName = QT_TRANSLATE_NOOP("MainWindow", "The story of the Brenvola system")},

    // Work page: the sheet above, the step guide and the rule below
    {.kind = Kind::Panel, .name = "sheet", .parent = "WorkPage", .align = Align::Top, .geometry = {0, 0, 0, 197}},
    {.kind = Kind::Panel, .name = "panels", .parent = "WorkPage", .align = Align::Client},
    {.kind = Kind::Splitter, .name = "divider", .parent = "panels", .align = Align::Client,
     .background = Fuchsia, .accessibleName = QT_TRANSLATE_NOOP("MainWindow", "Divider between step guide and rule")},
    {.kind = Kind::Memo, .name = "stepGuide", .parent = "divider", .align = Align::Top,
     .geometry = {0, 0, 0, 113}, .text = QT_TRANSLATE_NOOP("MainWindow", "MemoGuideMe"), .background = 0xFFE1FF, .tabStop = false,
     .role = Role::Guide, .accessibleName = QT_TRANSLATE_NOOP("MainWindow", "Step guide"),
     .accessibleDescription = QT_TRANSLATE_NOOP("MainWindow", "How to get the digit of the current product column")},
    {.kind = Kind::Memo, .name = "rulePanel", .parent = "divider", .align = Align::Client,
     .text = QT_TRANSLATE_NOOP("MainWindow", "MemoAlgorithm"), .background = 0xBFFFFF, .tabStop = false,
     .role = Role::Rule, .accessibleName = QT_TRANSLATE_NOOP("MainWindow", "Rule for the multiplier")},

    // Each caption labels the cell its row starts at.
    {.kind = Kind::Label, .name = "multiplicandCaption", .parent = "sheet", .geometry = {159, 20, 117, 19},
     .text = QT_TRANSLATE_NOOP("MainWindow", "Multiplicand"), .font = CaptionFont, .textAlignment = RightAligned, .labelFor = "Emd4"},
    {.kind = Kind::Label, .name = "multiplierCaption", .parent = "sheet", .geometry = {187, 74, 88, 19},
     .text = QT_TRANSLATE_NOOP("MainWindow", "Multiplier"), .font = CaptionFont, .textAlignment = RightAligned, .labelFor = "Emr1"},
    {.kind = Kind::Label, .name = "productCaption", .parent = "sheet", .geometry = {188, 120, 88, 19},
     .text = QT_TRANSLATE_NOOP("MainWindow", "Product"), .font = CaptionFont, .textAlignment = RightAligned, .labelFor = "Ep1"},

    {.kind = Kind::Ellipse, .name = "ring", .parent = "sheet", .geometry = {141, 35, 31, 43},
     .hidden = true, .role = Role::Ring, .accessibleName = QT_TRANSLATE_NOOP("MainWindow", "Ring around the digit of this step")},

    digitCell("Emd4", {178, 42}, 0, Role::MultiplicandCell, 4, QT_TRANSLATE_NOOP("MainWindow", "Multiplicand, thousands digit")),
    digitCell("Emd3", {204, 42}, 1, Role::MultiplicandCell, 3, QT_TRANSLATE_NOOP("MainWindow", "Multiplicand, hundreds digit")),
    digitCell("Emd2", {230, 42}, 2, Role::MultiplicandCell, 2, QT_TRANSLATE_NOOP("MainWindow", "Multiplicand, tens digit")),
    digitCell("Emd1", {257, 42}, 3, Role::MultiplicandCell, 1, QT_TRANSLATE_NOOP("MainWindow", "Multiplicand, units digit")),
    digitCell("Emr1", {256, 94}, 4, Role::MultiplierCell, 1, QT_TRANSLATE_NOOP("MainWindow", "Multiplier digit")),

    tensLabel("lblTensEp1", 257, 1, QT_TRANSLATE_NOOP("MainWindow", "Tens carried from the units column")),
    tensLabel("lblTensEp2", 230, 2, QT_TRANSLATE_NOOP("MainWindow", "Tens carried from the tens column")),
    tensLabel("lblTensEp3", 204, 3, QT_TRANSLATE_NOOP("MainWindow", "Tens carried from the hundreds column")),
    tensLabel("lblTensEp4", 180, 4, QT_TRANSLATE_NOOP("MainWindow", "Tens carried from the thousands column")),
    tensLabel("lblTensEp5", 152, 5, QT_TRANSLATE_NOOP("MainWindow", "Tens carried from the ten-thousands column")),

    // The cell in hand describes its column as the pupil works it.
    digitCell("Ep1", {256, 150}, 5, Role::ProductCell, 1, QT_TRANSLATE_NOOP("MainWindow", "Product, units digit")),
    digitCell("Ep2", {230, 150}, 6, Role::ProductCell, 2, QT_TRANSLATE_NOOP("MainWindow", "Product, tens digit")),
    digitCell("Ep3", {206, 150}, 7, Role::ProductCell, 3,
              QT_TRANSLATE_NOOP("MainWindow", "Product, hundreds digit")),
    digitCell("Ep4", {180, 150}, 8, Role::ProductCell, 4,
              QT_TRANSLATE_NOOP("MainWindow", "Product, thousands digit")),
    digitCell("Ep5", {152, 150}, 9, Role::ProductCell, 5,
              QT_TRANSLATE_NOOP("MainWindow", "Product, ten-thousands digit")),
    digitCell("Ep6", {124, 150}, 10, Role::ProductCell, 6,
              QT_TRANSLATE_NOOP("MainWindow", "Product, hundred-thousands digit")),
    digitCell("Ep7", {100, 150}, 11, Role::ProductCell, 7,
              QT_TRANSLATE_NOOP("MainWindow", "Product, millions digit")),
    digitCell("Ep8", {76, 150}, 12, Role::ProductCell, 8,
              QT_TRANSLATE_NOOP("MainWindow", "Product, ten-millions digit")),
    digitCell("Ep9", {52, 150}, 13, Role::ProductCell, 9,
              QT_TRANSLATE_NOOP("MainWindow", "Product, hundred-millions digit")),

    // Named by the product it shows, as the tens labels are.
    {.kind = Kind::Label, .name = "LblShowAnswer", .parent = "sheet", .geometry = {290, 155, 90, 14},
     .text = QT_TRANSLATE_NOOP("MainWindow", "showanswer"), .font = {nullptr, 13, true}, .hidden = true, .role = Role::Answer,
     .accessibleDescription = QT_TRANSLATE_NOOP("MainWindow", "Answer: the whole product")},

    // About page: the TAB key reads its texts in order, each with a caret.
    {.kind = Kind::RoundRect, .name = "aboutTitleBox", .parent = "AboutPage", .geometry = {15, 10, 274, 57},
     .background = Cream},
    {.kind = Kind::Label, .name = "aboutTitle", .parent = "AboutPage", .geometry = {31, 23, 248, 19},
     .text = QT_TRANSLATE_NOOP("MainWindow", "Brenvola Multiplication"), .font = {"Comic Sans MS", 20, true}, .foreground = Maroon, .tabOrder = 14},
    {.kind = Kind::Label, .name = "aboutVersion", .parent = "AboutPage", .geometry = {32, 45, 190, 17},
     .lines = [] { return QStringList{aboutVersionLine(version())}; }, .font = {"Comic Sans MS", 13, true},
     .tabOrder = 15},
    {.kind = Kind::Picture, .name = "aboutBanner", .parent = "AboutPage", .geometry = {299, 10, 125, 57},
     .picture = ":/pictures/banner.png", .largePicture = ":/pictures/banner-large.png", .accessibleName = QT_TRANSLATE_NOOP("MainWindow", "Digits written in chalk")},
    {.kind = Kind::RoundRect, .name = "aboutFactsBox", .parent = "AboutPage", .geometry = {15, 75, 409, 380},
     .background = Cream},
    {.kind = Kind::Label, .name = "aboutSlogan", .parent = "AboutPage", .geometry = {32, 113, 264, 15},
     .lines = [] { return QStringList{aboutSlogan()}; }, .font = AboutLineFont, .foreground = Maroon, .tabOrder = 16},
    {.kind = Kind::Label, .name = "aboutDescription", .parent = "AboutPage", .geometry = {48, 130, 334, 58},
     .lines = [] { return QStringList{aboutDescription()}; }, .wordWrap = true, .tabOrder = 17},
    {.kind = Kind::Label, .name = "aboutFact1", .parent = "AboutPage", .geometry = {31, 197, 380, 17},
     .lines = aboutFact<0>, .font = AboutLineFont, .foreground = Maroon, .tabOrder = 18},
    {.kind = Kind::Label, .name = "aboutFact2", .parent = "AboutPage", .geometry = {31, 214, 380, 16},
     .lines = aboutFact<1>, .font = AboutLineFont, .foreground = Navy, .tabOrder = 19},
    {.kind = Kind::Label, .name = "aboutFact3", .parent = "AboutPage", .geometry = {48, 230, 360, 58},
     .lines = aboutFact<2>, .wordWrap = true, .tabOrder = 20},
    {.kind = Kind::Label, .name = "aboutFact4", .parent = "AboutPage", .geometry = {31, 291, 380, 17},
     .lines = aboutFact<3>, .font = AboutLineFont, .foreground = Navy, .tabOrder = 21},
    {.kind = Kind::Label, .name = "aboutFact5", .parent = "AboutPage", .geometry = {48, 310, 360, 66},
     .lines = aboutFact<4>, .wordWrap = true, .tabOrder = 22},
    {.kind = Kind::Label, .name = "aboutFact6", .parent = "AboutPage", .geometry = {31, 379, 380, 18},
     .lines = aboutFact<5>, .font = AboutLineFont, .foreground = Maroon, .tabOrder = 23},
    {.kind = Kind::Label, .name = "aboutFact7", .parent = "AboutPage", .geometry = {31, 399, 380, 18},
     .lines = aboutFact<6>, .font = AboutLineFont, .foreground = Maroon, .tabOrder = 24},
    {.kind = Kind::RoundRect, .name = "aboutFooterBox", .parent = "AboutPage", .geometry = {15, 468, 409, 63},
     .background = Cream},

    // Help page
    {.kind = Kind::Memo, .name = "helpText", .parent = "HelpPage", .align = Align::Client, .lines = helpLines,
     .font = {nullptr, 12}, .margin = 2, .innerBorder = 6, .accessibleName = QT_TRANSLATE_NOOP("MainWindow", "Help")},
};

} // namespace

// Window is a namespace-scope object that lives for the whole program, so the returned reference
// stays valid.
const WindowLayout &mainWindowLayout()
{
    return Window;
}

// The span covers the whole array, so an added row is included with no count to change;
// bindComponents and the layout code walk it in table order.
std::span<const Component> mainComponents()
{
    return Components;
}

} // namespace app
