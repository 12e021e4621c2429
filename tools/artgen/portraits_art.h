// The catalogue pictures \SLI\ROB\<folder>\<picture>.bin (JPEG data under
// the ".bin" name) and \SLI\ROB\BLANK.bin.
//
// Every distinct picture of the catalogue is drawn once: the ten player
// characters at 100 x 100 (they fill the selection strip's square and are
// halved everywhere else), every other picture at 50 x 50. They are square,
// carry no lettering (cards mirror them) and keep far from the purple
// RGB(128, 0, 128) that shows through unit cards. People are stylised busts
// that differ by kind (models, designers, celebrities, business people and
// the roles) and by record (colours, hair, clothes, pose, accessory); jets,
// shops, factories and the brand objects are drawn as themselves.
#pragma once

#include <string>
#include <vector>

#include <QImage>

namespace artgen {

class AssetRegistry;

// Adds SLI/ROB/BLANK.bin and every catalogue picture.
void registerPortraitArt(AssetRegistry& registry);

struct CataloguePicture {
    std::string folder;   // as the first record that names it writes it
    std::string picture;  // the code, without ".bin"
    int record = 0;       // the first catalogue record that names it
    int tip = 0;
    int podtip = 0;
    int order = 0;  // its place among the pictures of the same kind
};

// The distinct pictures of the catalogue, in record order. A folder and
// code that differ only in letter case name one file.
std::vector<CataloguePicture> cataloguePictures();

// The picture's side in pixels: 100 for the ten characters, else 50.
int cataloguePictureSize(const CataloguePicture& p);

QImage drawCataloguePicture(const CataloguePicture& p);
QImage drawBlankPicture();  // 50 x 50

}  // namespace artgen
