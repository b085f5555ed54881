/*
 * Builds the payment page as one string by filling a fixed HTML frame with the order's fields, a
 * sentence about the last answer and, while the order is new, three buttons. It reads and changes
 * no stored data: the caller applies the answer first and passes the order as it stands
 * afterwards. The buttons post back to addresses that carry the payment token.
 */
#include "server/webshop/PaymentPage.h"

#include <fmt/core.h>

namespace quellmor {
namespace {

// A format string for fmt: the doubled braces of the style sheet come out as single ones, and
// single braces name the arguments. The price has no line of its own, since its text brings a
// leading line break and an unknown price then leaves no gap.
constexpr std::string_view Frame = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Quellmor web shop: test purchase</title>
<style>
  :root {{ color-scheme: light dark }}
  body {{ font: 17px/1.55 system-ui, sans-serif; max-width: 34em; margin: 2em auto; padding: 0 1em }}
  h1 {{ font-family: Georgia, serif; line-height: 1.2 }}
  .test {{ background: #C22645; color: white; font-weight: 800; padding: .6em 1em; border-radius: .5em }}
  dl {{ display: grid; grid-template-columns: auto 1fr; gap: .2em 1em }}
  dt {{ font-weight: 700 }}
  form {{ display: inline }}
  button {{ font: inherit; padding: .4em .8em; margin: 0 .3em .3em 0 }}
  .said {{ font-weight: 700 }}
</style>
<p class="test">TEST PURCHASE — no money is charged · ТЕСТОВАЯ ПОКУПКА — деньги не списываются</p>
<h1>Quellmor web shop</h1>
<dl>
<dt>Order</dt><dd>{id}</dd>
<dt>Item</dt><dd>{item}</dd>{price}
<dt>Status</dt><dd>{status}</dd>
</dl>
{said}
{actions}
</html>
)";

constexpr std::string_view Actions = R"(<p>
<form method="post" action="/webshop/pay/{0}/pay"><button>Pay</button></form>
<form method="post" action="/webshop/pay/{0}/decline"><button>Decline</button></form>
<form method="post" action="/webshop/pay/{0}/cancel"><button>Cancel</button></form>
</p>)";

// Goes by the status after the answer, not by which answer it was. A decline leaves the order new,
// so new here means declined; whatever is neither cancelled nor new counts as paid, which covers
// both paid and done.
std::string SaidAbout(const std::string& status, std::optional<WebShopOrders::Answer> answered) {
    if (!answered) return "";
    if (status == WebShopOrders::Canceled) return R"(<p class="said">The order is cancelled.</p>)";
    if (status == WebShopOrders::New)
        return R"(<p class="said">The payment was declined. The order is still open.</p>)";
    return R"(<p class="said">Paid. The game grants the item the next time it looks.</p>)";
}

// Goes through the source once, so the ampersand of an entity just written is not escaped again.
// The result suits element text and double-quoted attributes; an apostrophe stays as it is.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::string PaymentPage(const WebShopOrders::Order& order, const std::string& paymentToken,
                        std::optional<WebShopOrders::Answer> answered, const WebShopItem* item) {
    // The catalogue id and the token are checked to hold only letters, digits and "_-.", so they need no escaping.
    const std::string actions =
        order.status == WebShopOrders::New ? fmt::format(fmt::runtime(Actions), paymentToken) : "";
    // An item named "Gem Pack" with the id gems.1 shows as "Gem Pack (gems.1)", an unknown one as
    // gems.1 alone.
    const std::string named = item ? fmt::format("{} ({})", Escaped(item->name), order.sku) : order.sku;
    const std::string price = item ? fmt::format("\n<dt>Price</dt><dd>{}</dd>", Escaped(item->price)) : "";
    // A runtime format is not checked by the compiler: a placeholder in the frame without a
    // matching argument throws when the page is built. Braces inside the arguments are not read as
    // placeholders.
    return fmt::format(fmt::runtime(Frame), fmt::arg("id", order.id), fmt::arg("item", named),
                       fmt::arg("price", price), fmt::arg("status", order.status),
                       fmt::arg("said", SaidAbout(order.status, answered)), fmt::arg("actions", actions));
}

}  // namespace quellmor
