#pragma once
// What importing a picture of the whole map will do, before it is done: the map as it will
// be, how many cells change and which tiles new ones take the place of, or why the picture
// cannot be imported; with the choice of making new tiles where the image's tiles allow it.

#include "editor/document.h"
#include "editor/picture_import.h"

#include <QDialog>
#include <QImage>
#include <variant>

class QCheckBox;
class QDialogButtonBox;
class QLabel;

class PictureImportDialog : public QDialog {
    Q_OBJECT
public:
    // The picture matched against `tiles`; the map drawn with `shown`, the tiles the window shows
    // in colour set `colourSet`.
    PictureImportDialog(const zol::Document &document, const QImage &picture, zol::MatchingTiles tiles,
                        const zol::TileSet &shown, int colourSet, QWidget *parent);

    // What OK imports; only once the picture could be matched.
    const zol::PictureImport &import() const { return std::get<zol::PictureImport>(plan_); }

private:
    void NewTilesClick(bool checked);
    // Matches the picture again, with or without new tiles, and shows the outcome.
    void Plan();
    QImage MapAsItWillBe() const;

    const zol::Document &document_;
    const QImage picture_;
    const zol::MatchingTiles tiles_;
    const zol::TileSet &shown_;
    const int colourSet_;
    std::variant<zol::PictureImport, zol::PictureProblem> plan_;
    QLabel *map_;
    QLabel *summary_;
    QCheckBox *newTiles_;
    QDialogButtonBox *buttons_;
};
