// A frame image stretched to any size: the corners keep their size, the edges
// stretch along one axis and the centre along both.
#pragma once
#include <string>

#include "platform/node.h"
#include "platform/texture.h"

namespace bg {

class NineSliceSprite : public Node {
 public:
  // source: the part of the image used (pixels, top-left origin); centre: the
  // stretchable middle inside source, relative to source's corner.
  static NineSliceSprite* create(const std::string& file, const Rect& source, const Rect& centre);
  ~NineSliceSprite() override;
  bool init(const std::string& file, const Rect& source, const Rect& centre);
  using Node::init;  // a blank frame: no image, draws nothing

  // The drawn size; children are placed in this box.
  void setPreferredSize(const Size& s) { setContentSize(s); }
  Texture* getTexture() const { return texture_; }

  void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;

 private:
  Texture* texture_ = nullptr;
  Rect source_, centre_;
};

}  // namespace bg
