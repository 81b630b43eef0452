#pragma once

class QWidget;

// Keeps what a widget has painted when it is resized, where its contents hang from its
// top-left corner and stay where they are (a grid, the frame around it): only what a
// resize uncovers is painted, and, for a frame, its right and bottom edges where they were
// and where they are now. A widget laid out right to left is painted again whole, as
// without this.
void KeepContentsWhenResized(QWidget& widget);
