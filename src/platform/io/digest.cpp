/*
 * Hashes bytes with GLib's MD5, whose allocated text is copied into the returned string before it
 * is freed.
 */
#include "platform/io/digest.h"

#include <memory>

#include <glib.h>

namespace mosaria {

std::string Md5(std::string_view bytes) {
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, data, bytes.size()), &g_free);
    return digest.get();
}

}  // namespace mosaria
