#pragma once
// What the layout system asks of components. Sizes are in the rect transform's units; -1 means
// no preference. Horizontal questions are asked and answered before vertical ones, children
// before parents for sizes, parents before children for placement.
namespace Orrin {

class ILayoutElement {
public:
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    /// Among the elements of one object, the highest priority answering wins.
    virtual int layoutPriority() const = 0;

protected:
    ~ILayoutElement() = default;
};

/// Sets the sizes and places of rect transforms.
class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    ~ILayoutController() = default;
};

/// Lays out its children.
class ILayoutGroup : public ILayoutController {
protected:
    ~ILayoutGroup() = default;
};

/// Sizes its own rect transform.
class ILayoutSelfController : public ILayoutController {
protected:
    ~ILayoutSelfController() = default;
};

/// An element that asks its group to leave it alone.
class ILayoutIgnorer {
public:
    virtual bool ignoreLayout() const = 0;

protected:
    ~ILayoutIgnorer() = default;
};

}  // namespace Orrin
