/*
 * Builds the HTML pages that players open in a browser, from texts compiled into the program.
 * PageAt picks a body by its path, and Framed sets it into the common Frame with a title. Nothing
 * is read from disk or cached: each call formats a new string from constants, so there is no
 * shared state and calls may come from several threads at once. The only page with a script is the
 * one for a new password, which sends its form to the server by itself.
 */
#include "server/pages/Pages.h"

#include <fmt/core.h>

namespace quellmor {
namespace {

// A fmt format string, unlike the bodies below: {title} and {body} are filled in by name, and each
// brace meant for the style sheet is doubled. So "nav {{ text-align: right }}" reaches the browser
// as "nav { text-align: right }", while a single brace would be taken for the start of a field.
// There are no head or body tags, because the HTML parser supplies both elements; the style rule
// for body therefore still applies. The line between sections appears only where one section
// follows another, so a page without sections has none.
constexpr std::string_view Frame = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Quellmor: {title}</title>
<style>
  :root {{ color-scheme: light dark }}
  body {{ font: 17px/1.55 system-ui, sans-serif; max-width: 40em; margin: 2em auto; padding: 0 1em }}
  h1, h2 {{ font-family: Georgia, serif; line-height: 1.2 }}
  nav {{ text-align: right }}
  section + section {{ margin-top: 3em; border-top: 1px solid #8886 }}
  input, button {{ font: inherit; padding: .4em .8em }}
</style>
{body}
</html>
)";

// Goes into the frame as an argument, so fmt does not look for braces in it and they would not be
// doubled here. The raw literal ends at the first closing parenthesis that is directly followed by
// a double quote, so the text must not contain that pair. The ids "en" and "ru" are also the
// targets of links from outside the section: "/privacy#en" works only while the other page uses
// the same ids. The lang attribute on the second section overrides the "en" that the frame gives
// the whole page.
constexpr std::string_view Terms = R"(<nav><a href="#en">English</a> · <a href="#ru">Русский</a></nav>
<section id="en">
<h1>Terms of use</h1>
<p>Quellmor is free to play. It comes as it is, with no promise that it will always work or stay available.</p>
<ul>
<li>The shop, the advertisements and Google sign-in are sandboxes. No money moves, and nothing in the game has
any value outside it.
<li>Other players see your hero's name. Choose one that insults and imitates nobody.
<li>Do not use other people's accounts, and do not disturb the server or other players.
<li>Whoever runs the server you play on can change the game's settings, and change or delete accounts there.
<li>Until you link an e-mail address on a shared server, your progress is kept on your device and is lost with it.
<li>You can delete your account at any time in the settings.
</ul>
<p>See also <a href="/privacy#en">what the game stores</a>.</p>
</section>
<section id="ru" lang="ru">
<h1>Условия использования</h1>
<p>Quellmor — бесплатная игра. Она предоставляется как есть, без обещания, что всегда будет работать и
оставаться доступной.</p>
<ul>
<li>Магазин, реклама и вход через Google работают в тестовом режиме. Деньги не списываются, и ничто в игре не
имеет ценности за её пределами.
<li>Имя вашего героя видят другие игроки. Оно не должно никого оскорблять или выдавать вас за другого.
<li>Не пользуйтесь чужими учётными записями и не мешайте серверу и другим игрокам.
<li>Владелец сервера, на котором вы играете, может менять настройки игры, изменять и удалять учётные записи.
<li>Пока вы не привязали почту на общем сервере, прогресс хранится на вашем устройстве и пропадёт вместе с ним.
<li>Учётную запись можно в любой момент удалить в настройках.
</ul>
<p>Смотрите также, <a href="/privacy#ru">что хранит игра</a>.</p>
</section>)";

// Whoever adds a table to the schema or a file to the player's folder adds it here, in both languages.
constexpr std::string_view Privacy = R"(<nav><a href="#en">English</a> · <a href="#ru">Русский</a></nav>
<section id="en">
<h1>Privacy</h1>
<p>Unless you start the game with the address of a shared server, its server runs on your own computer and
nothing leaves it. On a shared server, whoever runs it can read what it stores. Nothing goes to advertisers,
to Google or to any other company.</p>
<h2>On your device</h2>
<ul>
<li>A random device id, which is a guest's key to their account. It says nothing about your hardware.
<li>Your settings, your consent and your saved game. Once you link an e-mail address, that copy is not updated.
<li>Your e-mail address and password, if you link them or choose “Remember me”. The password is kept apart from
the settings, in the credential store.
<li>The records of the sandboxes that stand in for Google sign-in, the shop, analytics and crash reports.
</ul>
<h2>On the server</h2>
<ul>
<li>Your player id, your hero's name, and a hash of the device id or your sandbox Google id.
<li>If you give them: your e-mail address, a salted hash of your password, the number of recent wrong
passwords, the time of the last attempt, and mail to you that has not been sent yet.
<li>Hashes of your sign-in tickets, with the time when they expire.
<li>Your saved game, once you link an e-mail address or log out of a Google account.
<li>Your scores, your list of friends, and items that were granted to you.
<li>Events with their time, such as a sandbox purchase, a roulette spin, a match or feedback that you send.
<li>Your orders in the test web shop: the item, whether it was paid, and when; and hashes of your web-shop
sign-ins, with the time when they expire.
</ul>
<p>The server does not record your IP address. Other players can see your player id, hero's name and scores.</p>
<h2>Deleting it</h2>
<p>Deleting your account in the settings at once removes all of the above from the server, and your settings,
saved game and password from the device. Backups that the server's owner has made are theirs to remove.</p>
</section>
<section id="ru" lang="ru">
<h1>Конфиденциальность</h1>
<p>Если вы не запустили игру с адресом общего сервера, её сервер работает на вашем компьютере и данные его не
покидают. На общем сервере всё, что он хранит, доступно его владельцу. Рекламодателям, Google и другим
компаниям ничего не передаётся.</p>
<h2>На вашем устройстве</h2>
<ul>
<li>Случайный идентификатор устройства — ключ гостя к учётной записи. Он ничего не говорит об оборудовании.
<li>Настройки, ваше согласие и сохранённая игра. После привязки почты эта копия не обновляется.
<li>Адрес почты и пароль, если вы их привязали или выбрали «Запомнить меня». Пароль лежит отдельно от
настроек, в хранилище учётных данных.
<li>Записи тестовых служб, заменяющих вход через Google, магазин, аналитику и отчёты о сбоях.
</ul>
<h2>На сервере</h2>
<ul>
<li>Идентификатор игрока, имя героя, хеш идентификатора устройства или тестовый идентификатор Google.
<li>Если вы их указали: адрес почты, хеш пароля с солью, число недавних неверных паролей, время последней
попытки и ещё не отправленные вам письма.
<li>Хеши ключей ваших сеансов и сроки их действия.
<li>Сохранённая игра — после привязки почты или выхода из учётной записи Google.
<li>Ваши результаты, список друзей и выданные вам предметы.
<li>События и их время: например, тестовая покупка, запуск рулетки, матч или отправленный вами отзыв.
<li>Ваши заказы в тестовом веб-магазине: товар, оплачен ли он и когда; хеши ваших входов в веб-магазин и сроки
их действия.
</ul>
<p>Сервер не записывает ваш IP-адрес. Другим игрокам видны ваш идентификатор, имя героя и результаты.</p>
<h2>Удаление</h2>
<p>Удаление учётной записи в настройках сразу стирает всё перечисленное с сервера, а с устройства — настройки,
сохранённую игру и пароль. Резервные копии, сделанные владельцем сервера, удаляет он сам.</p>
</section>)";

// The token comes from the fragment of the link, which browsers do not send when they request the
// page: "#abc" becomes "abc" after slice(1). The fetch address is relative, so it follows the
// page: from "/recover" it is "/Client/ResetPassword", and under a prefix such as "/game/recover"
// it is "/game/Client/ResetPassword". Without preventDefault the browser would submit the form
// itself and reload the page. A failed connection gives an empty object whose status is undefined;
// that, like any status other than 200 and 403, shows the last message.
constexpr std::string_view Recover = R"(<h1>New password · Новый пароль</h1>
<form>
<p><label for="password">6 to 100 characters · От 6 до 100 символов</label></p>
<input id="password" type="password" minlength="6" maxlength="100" autocomplete="new-password" required>
<button>Save · Сохранить</button>
</form>
<p id="outcome" role="status"></p>
<script>
  const outcomes = {
    200: "Done. Sign in with the new password. · Готово. Войдите с новым паролем.",
    403: "The link has expired. Ask for a new one in the game. · Ссылка устарела. Запросите новую в игре.",
  };
  document.forms[0].onsubmit = async (event) => {
    event.preventDefault();
    // The game trims what is typed into its form, so it could never send a password with spaces at the ends.
    const password = document.getElementById("password").value.trim();
    const body = JSON.stringify({Token: location.hash.slice(1), Password: password});
    const answer = await fetch("Client/ResetPassword", {method: "POST", body}).catch(() => ({}));
    document.getElementById("outcome").textContent =
        outcomes[answer.status] ?? "That did not work. Try again. · Не получилось. Попробуйте ещё раз.";
  };
</script>)";

// Inserts both texts as they are, without HTML escaping, so they must be finished markup; the
// callers here pass only constants of this file. The title "privacy" gives "Quellmor: privacy" in
// the browser's tab. Text that comes from a request would need escaping before it came here.
std::string Framed(std::string_view title, std::string_view body) {
    return fmt::format(Frame, fmt::arg("title", title), fmt::arg("body", body));
}

}  // namespace

// The comparison is exact: "/terms/", "/Terms" and "/terms?x=1" match nothing, so the caller has
// to cut off the query first, as WebRequest::path already does.
std::optional<std::string> PageAt(std::string_view path) {
    if (path == "/terms") return Framed("terms of use", Terms);
    if (path == "/privacy") return Framed("privacy", Privacy);
    if (path == "/recover") return Framed("new password", Recover);
    // An empty optional, not an empty page, tells the caller that there is no page at this path.
    return std::nullopt;
}

}  // namespace quellmor
