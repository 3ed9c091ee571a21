#pragma once
// Which of the field's pictures shows a gift, a cell background or a chain
// overlay. Each answer may be null: the picture is absent.

struct FieldPictures;
class Gift;
class Sprite;

// The strip of a gift colour: colours 0..8 their own, the rainbow gift its
// own, anything else none.
Sprite* giftPicture(const FieldPictures& pictures, int colour);
// What a gift shows now: its colour's hint strip while the hint plays (help
// state 2), otherwise its colour's strip.
Sprite* shownPicture(const FieldPictures& pictures, const Gift& gift);
// A colour's hint strip, or its usual picture where it has none.
Sprite* hintPicture(const FieldPictures& pictures, int colour);
// The picture laid over "data\field.tga" for a background kind; none for a
// plain cell.
Sprite* backgroundPicture(const FieldPictures& pictures, int background);
// The chain overlay for a lock count; none for a free gift.
Sprite* lockPicture(const FieldPictures& pictures, int lock);
