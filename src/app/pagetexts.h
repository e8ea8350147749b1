// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The fixed texts of the story, help and about pages. They never change while
// the program runs; the version is passed in so that it has one source only.
namespace app {

// The story page's text: an empty line, ten paragraphs separated by single empty lines,
// three empty lines; at most 66 characters a line.
QStringList storyLines();

// The help page: the user guide, twenty-four blocks; a block ends at an empty line.
QStringList helpLines();

// The story page header below the title, in the order of its lines: a heading, then two pairs of a maroon line and a navy line.
QStringList storyHeaderLines(const QString &version);

// About page, the version line.
QString aboutVersionLine(const QString &version);
// About page, the slogan.
QString aboutSlogan();
// About page, the description.
QString aboutDescription();
// About page, its seven facts in order. The third and the fifth are
// paragraphs meant to be word-wrapped; the others are single lines.
QStringList aboutFactLines(const QString &version, bool classServer = false);
// Whether this tutor sends the record on to the class's server: the About
// page then says so instead of saying that nothing leaves the computer.
void setRecordGoesToClassServer(bool sent);
bool recordGoesToClassServer();

} // namespace app
