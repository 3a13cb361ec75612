<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Nirax::Publish</name>
    <message>
        <source>%1 Publishing</source>
        <translation>Публикация в %1</translation>
    </message>
    <message>
        <source>This product uses the service&apos;s programming interface but is not endorsed or certified by the service.</source>
        <translation>Этот продукт использует программный интерфейс сервиса, но не одобрен и не сертифицирован этим сервисом.</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Новый альбом</translation>
    </message>
    <message>
        <source>Made with </source>
        <translation>Создано в </translation>
    </message>
    <message>
        <source>API returned an error</source>
        <translation>Сервис ответил ошибкой</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Can&apos;t check permissions</source>
        <translation>Не удалось проверить разрешения</translation>
    </message>
    <message>
        <source>Can&apos;t check the access token</source>
        <translation>Не удалось проверить токен доступа</translation>
    </message>
    <message>
        <source>Can&apos;t create an album</source>
        <translation>Не удалось создать альбом</translation>
    </message>
    <message>
        <source>Can&apos;t create custom album</source>
        <translation>Не удалось создать новый альбом</translation>
    </message>
    <message>
        <source>Can&apos;t create default album</source>
        <translation>Не удалось создать альбом по умолчанию</translation>
    </message>
    <message>
        <source>Can&apos;t create folder</source>
        <translation>Не удалось создать папку</translation>
    </message>
    <message>
        <source>Can&apos;t exchange code</source>
        <translation>Не удалось завершить вход</translation>
    </message>
    <message>
        <source>Can&apos;t get access token</source>
        <translation>Не удалось получить токен доступа</translation>
    </message>
    <message>
        <source>Can&apos;t get account info</source>
        <translation>Не удалось получить данные учётной записи</translation>
    </message>
    <message>
        <source>Can&apos;t get albums</source>
        <translation>Не удалось получить альбомы</translation>
    </message>
    <message>
        <source>Can&apos;t get auth token</source>
        <translation>Не удалось получить токен входа</translation>
    </message>
    <message>
        <source>Can&apos;t get frob</source>
        <translation>Не удалось начать вход</translation>
    </message>
    <message>
        <source>Can&apos;t get page albums</source>
        <translation>Не удалось получить альбомы страницы</translation>
    </message>
    <message>
        <source>Can&apos;t get pages</source>
        <translation>Не удалось получить страницы</translation>
    </message>
    <message>
        <source>Can&apos;t get token</source>
        <translation>Не удалось получить токен</translation>
    </message>
    <message>
        <source>Can&apos;t get user info</source>
        <translation>Не удалось получить данные пользователя</translation>
    </message>
    <message>
        <source>Can&apos;t upload image</source>
        <translation>Не удалось загрузить изображение</translation>
    </message>
    <message>
        <source>CreatingFolder Error: %1</source>
        <translation>Не удалось создать папку: %1</translation>
    </message>
    <message>
        <source>Error during folder tree construction</source>
        <translation>Не удалось прочитать папки</translation>
    </message>
    <message>
        <source>Error in json structure</source>
        <translation>Не удалось прочитать ответ сервиса</translation>
    </message>
    <message>
        <source>GettingFolderTree Error: %1</source>
        <translation>Не удалось прочитать папки: %1</translation>
    </message>
    <message>
        <source>Invalid state</source>
        <translation>Ответ не относится к этому входу</translation>
    </message>
    <message>
        <source>Invalid token</source>
        <translation>Ответ не относится к этому входу</translation>
    </message>
    <message>
        <source>No album chosen</source>
        <translation>Альбом не выбран</translation>
    </message>
    <message>
        <source>No blogs available for posting</source>
        <translation>Нет блогов для публикации</translation>
    </message>
    <message>
        <source>No blogs aviable</source>
        <translation>Нет доступных блогов</translation>
    </message>
    <message>
        <source>No blogs avilable</source>
        <translation>Нет доступных блогов</translation>
    </message>
    <message>
        <source>No reply from the service</source>
        <translation>Нет ответа от сервиса</translation>
    </message>
    <message>
        <source>The service refused the connection.</source>
        <translation>Сервис отклонил подключение.</translation>
    </message>
    <message>
        <source>The service&apos;s host was not found.</source>
        <translation>Сервер сервиса не найден.</translation>
    </message>
    <message>
        <source>The service did not answer in time.</source>
        <translation>Сервис не ответил вовремя.</translation>
    </message>
    <message>
        <source>No secure connection to the service could be made.</source>
        <translation>Не удалось установить защищённое подключение к сервису.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>Сеть недоступна.</translation>
    </message>
    <message>
        <source>The service cannot be reached.</source>
        <translation>Сервис недоступен.</translation>
    </message>
    <message>
        <source>The picture cannot be saved as %1.</source>
        <translation>Изображение нельзя сохранить как %1.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Не удалось закодировать изображение.</translation>
    </message>
    <message>
        <source>The picture could not be made smaller for the upload.</source>
        <translation>Не удалось уменьшить изображение для загрузки.</translation>
    </message>
    <message>
        <source>There is no picture to publish.</source>
        <translation>Нет изображения для публикации.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Uploading Error: %1</source>
        <translation>Загрузка не удалась: %1</translation>
    </message>
    <message>
        <source>XML Syntax error line %1, column %2:
%3</source>
        <translation>Не удалось прочитать ответ сервиса (строка %1, столбец %2):
%3</translation>
    </message>
    <message>
        <source>authCode is empty</source>
        <translation>Сервис не прислал код входа</translation>
    </message>
    <message>
        <source>authFrob is empty</source>
        <translation>Сервис не прислал код входа</translation>
    </message>
    <message>
        <source>url-encoded image data is too big</source>
        <translation>Изображение слишком велико для сервиса</translation>
    </message>
    <message>
        <source>This plain page stands in for it: it shows the service&apos;s pages as text only.</source>
        <translation>Вместо неё показана простая страница: она отображает страницы сервиса только как текст.</translation>
    </message>
    <message>
        <source>Press &apos;Login&apos; to log in %1</source>
        <translation>Нажмите «Войти», чтобы войти в %1.</translation>
    </message>
    <message>
        <source>The full sign-in page does not start for the root user: its web engine runs there only without its sandbox, which keeps the pages it shows away from the system. Start the program as a normal user to sign in with it, or set QTWEBENGINE_DISABLE_SANDBOX=1 before starting it to run the page without the sandbox.</source>
        <translation>Полная страница входа не запускается для пользователя root: её веб-движок работает там только без своей песочницы, которая отделяет показываемые страницы от системы. Запустите программу от имени обычного пользователя, чтобы войти через неё, или задайте QTWEBENGINE_DISABLE_SANDBOX=1 перед запуском, чтобы открыть страницу без песочницы.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s program %1 is missing. Installing the program again brings it back.</source>
        <translation>Полная страница входа не может запуститься: отсутствует программа %1 её веб-движка. Повторная установка программы восстановит её.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s resources are missing from %1. Installing the program again brings them back.</source>
        <translation>Полная страница входа не может запуститься: в %1 нет ресурсов её веб-движка. Повторная установка программы восстановит их.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine needs OpenGL, which the display does not offer. Start the program on a display with OpenGL.</source>
        <translation>Полная страница входа не может запуститься: её веб-движку нужен OpenGL, которого нет у дисплея. Запустите программу на дисплее с OpenGL.</translation>
    </message>
    <message>
        <source>The sign-in page has stopped: its web engine&apos;s process ended. Press Back to load it again, or Cancel and publish again.</source>
        <translation>Страница входа остановилась: процесс её веб-движка завершился. Нажмите «Назад», чтобы загрузить её снова, или «Отмена» и опубликуйте ещё раз.</translation>
    </message>
    <message>
        <source>Publishing to %1 is not configured. Add these lines to the settings file named below, each value after its &quot;=&quot;:</source>
        <translation>Публикация в %1 не настроена. Добавьте эти строки в файл настроек, указанный ниже, каждое значение после своего «=»:</translation>
    </message>
    <message>
        <source>The page could not be loaded: the service did not answer as it should.</source>
        <translation>Не удалось загрузить страницу: сервис ответил не так, как ожидалось.</translation>
    </message>
    <message>
        <source>The service&apos;s reply was too large.</source>
        <translation>Ответ сервиса оказался слишком большим.</translation>
    </message>
    <message>
        <source>The credentials file is a link or not a regular file: %1</source>
        <translation>Файл учётных данных — ссылка или не обычный файл: %1</translation>
    </message>
    <message>
        <source>The service answered too slowly, or stopped answering.</source>
        <translation>Сервис отвечал слишком медленно или перестал отвечать.</translation>
    </message>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>Ни один веб-браузер не смог открыть эту страницу:
%1</translation>
    </message>
</context>
<context>
    <name>publishui</name>
    <message>
        <source>Publishing</source>
        <translation>Публикация</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Новый альбом</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
