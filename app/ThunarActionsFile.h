#pragma once
// Thunar's uca.xml changed by cmdform's own entries alone: an <action> spliced in before
// </actions> and cut out again by its unique id, every other byte of the user's file kept.

#include <QByteArray>

#include <string>

/// The text of a uca.xml that holds no action, which AddThunarAction starts from when there is none.
QByteArray EmptyThunarActions();

/// file with action (ThunarAction's text) as its last action. Throws an Exception that says why
/// when file is no well-formed uca.xml (not UTF-8, not XML, no <actions> element at its root).
QByteArray AddThunarAction(const QByteArray& file, const std::string& action);

/// file without the <action> whose <unique-id> is id (and the line break after it), or file as it
/// is when it holds none. Throws as AddThunarAction does.
QByteArray RemoveThunarAction(const QByteArray& file, const std::string& id);
