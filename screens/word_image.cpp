/*
 * Owns one letter-picture sprite. make frees the old picture before making the new one, and the
 * destructor frees the last. A missing picture reports size 0 and draws nothing.
 */
#include "screens/word_image.h"

#include "graphics/graph.h"
#include "menu/word_picture.h"

WordImage::~WordImage() { graphDeleteSprite(picture_); }

void WordImage::make(const char* text)
{
    graphDeleteSprite(picture_);
    picture_ = makeWordPicture(text);
}

int WordImage::width() const { return picture_ ? picture_->nWidth : 0; }
int WordImage::height() const { return picture_ ? picture_->nHeight : 0; }

void WordImage::drawCentred(Sprite* target, int centreX, int centreY, int drawnWidth, int drawnHeight) const
{
    if (!target || !picture_ || drawnWidth <= 0 || drawnHeight <= 0)
        return;
    // For example, 200×40 centred on (400,300) covers x 300..500 and y 280..320, with the whole
    // picture stretched and alpha-blended.
    target->DrawStretch(centreX - drawnWidth / 2, centreY - drawnHeight / 2, drawnWidth, drawnHeight, picture_, 0, 0,
                        picture_->nWidth, picture_->nHeight, OP_ALPHA, 0);
}
