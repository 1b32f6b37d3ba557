#pragma once

#include "controls/bitmap.h"
#include "controls/dc.h"

#include <windows.h>

namespace orvane {

// Our drawing layer on GDI: a bitmap is a GDI bitmap, a drawing context a GDI device context.

struct BitmapData {
    HBITMAP hBitmap = nullptr;
};

struct DeviceContext {
    HDC hdc = nullptr;
    bool bOwnsDc = false;              // a memory context of ours, deleted with the object
    CBitmap* pBitmap = nullptr;        // our bitmap selected into it, if any
    HGDIOBJ hOriginalBitmap = nullptr; // the context's own bitmap, selected back at the end
};

// Takes ownership of a loaded bitmap (LoadBitmapW).
void AttachBitmap(CBitmap& bitmap, HBITMAP hBitmap);

// A drawing context on a window for the length of a paint cycle (BeginPaint, EndPaint).
class CPaintDC : public CDC {
public:
    explicit CPaintDC(HWND hWnd);
    ~CPaintDC() override;
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

private:
    HWND m_hWnd;
    PAINTSTRUCT m_paint{};
};

// A drawing context on a window's whole client area outside a paint cycle (GetDC, ReleaseDC).
class CClientDC : public CDC {
public:
    explicit CClientDC(HWND hWnd);
    ~CClientDC() override;
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;

private:
    HWND m_hWnd;
};

} // namespace orvane
