// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The fixed texts of the story, help and about pages. They never change while
// the program runs; the version is passed in so that it has one source only.
namespace app {

// MemoStory: an empty line, ten paragraphs separated by single empty lines,
// three empty lines; at most 66 characters a line.
QStringList storyLines();

// MemoHelp: the user guide, twenty-four blocks; a block ends at an empty line.
QStringList helpLines();

// The story page header below the title, in the order Label5, Label8, Label9,
// Label11, Label10: a heading, then two pairs of a maroon line and a navy line.
QStringList storyHeaderLines(const QString &version);

// About page, Label2.
QString aboutVersionLine(const QString &version);
// About page, Label19.
QString aboutSlogan();
// About page, Label18.
QString aboutDescription();
// About page, in the order Label12, Label13, Label20, Label14, Label21,
// Label16, Label15. Label20 and Label21 are paragraphs meant to be
// word-wrapped; the others are single lines.
QStringList aboutFactLines(const QString &version);

} // namespace app
