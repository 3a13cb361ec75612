<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Redraws a photograph in glowing lines.</source>
        <translation>Перерисовывает фотографию светящимися линиями.</translation>
    </message>
</context>
<context>
    <name>BatchDialogClass</name>
    <message>
        <source>Batch Processing</source>
        <translation>Пакетная обработка</translation>
    </message>
    <message>
        <source>Source &amp;folders</source>
        <translation>&amp;Исходные папки</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Добавить...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Target folder</source>
        <translation>Папка &amp;назначения</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>Your originals are never overwritten.</source>
        <translation>Ваши оригиналы никогда не перезаписываются.</translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation>&amp;Пресет</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>&amp;Формат</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Записано</translation>
    </message>
    <message>
        <source>Read only in part</source>
        <translation>Прочитано частично</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>&amp;New Batch</source>
        <translation>Новый па&amp;кет</translation>
    </message>
    <message>
        <source>&amp;Open Target Folder</source>
        <translation>О&amp;ткрыть папку назначения</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Запустить</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Кадрирование&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Перетащите рамку, чтобы сдвинуть её, или снаружи рамки, чтобы повернуть. &lt;b&gt;Shift&lt;/b&gt; сохраняет её форму, &lt;b&gt;Alt&lt;/b&gt; — её центр; &lt;b&gt;Ctrl&lt;/b&gt; рисует новую рамку.</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Новый...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Запуск</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>NIRAX web-site</source>
        <translation>&amp;Веб-сайт NIRAX</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Пара&amp;метры...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>&amp;Очистить список</translation>
    </message>
    <message>
        <source>%1 home page...</source>
        <translation>&amp;Домашняя страница %1...</translation>
    </message>
    <message>
        <source>Batch processing...</source>
        <translation>&amp;Пакетная обработка...</translation>
    </message>
    <message>
        <source>%1 &amp;help...</source>
        <translation>&amp;Справка по %1...</translation>
    </message>
    <message>
        <source>About %1...</source>
        <translation>&amp;О программе %1...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>В&amp;ыйти из %1</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>&amp;Пресеты</translation>
    </message>
    <message>
        <source>Load preset...</source>
        <translation>&amp;Загрузить пресет...</translation>
    </message>
    <message>
        <source>Save preset...</source>
        <translation>&amp;Сохранить пресет...</translation>
    </message>
</context>
<context>
    <name>Nirax::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Собрано с Qt %1</translation>
    </message>
</context>
<context>
    <name>Nirax::BatchDialog</name>
    <message>
        <source>The batch has been stopped</source>
        <translation>Пакетная обработка остановлена</translation>
    </message>
    <message>
        <source>The batch has been canceled</source>
        <translation>Пакетная обработка отменена</translation>
    </message>
    <message>
        <source>The batch is finished</source>
        <translation>Пакетная обработка завершена</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n picture(s) saved in &quot;%2&quot;.</source>
        <translation>
            <numerusform>Сохранено в «%2»: %1 из %n изображения.</numerusform>
            <numerusform>Сохранено в «%2»: %1 из %n изображений.</numerusform>
            <numerusform>Сохранено в «%2»: %1 из %n изображений.</numerusform>
        </translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Время обработки: %1</translation>
    </message>
    <message>
        <source>Current settings</source>
        <translation>Текущие настройки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add a Source Folder</source>
        <translation>Добавление исходной папки</translation>
    </message>
    <message>
        <source>Choose the Target Folder</source>
        <translation>Выбор папки назначения</translation>
    </message>
    <message>
        <source>There are no pictures in the source folders.</source>
        <translation>В исходных папках нет изображений.</translation>
    </message>
    <message>
        <source>The target folder cannot be made, as &quot;%1&quot; is not a folder.</source>
        <translation>Не удаётся создать папку назначения: «%1» не является папкой.</translation>
    </message>
    <message>
        <source>The target folder &quot;%1&quot; is write-protected.</source>
        <translation>Папка назначения «%1» защищена от записи.</translation>
    </message>
    <message>
        <source>The target folder cannot be made in &quot;%1&quot;, which is write-protected.</source>
        <translation>Не удаётся создать папку назначения в «%1»: эта папка защищена от записи.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the target folder would be replaced.</source>
        <translation>
            <numerusform>В папке назначения будет заменён %n файл.</numerusform>
            <numerusform>В папке назначения будут заменены %n файла.</numerusform>
            <numerusform>В папке назначения будут заменены %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Изображение %1 из %2</translation>
    </message>
</context>
<context>
    <name>Nirax::Decorator</name>
    <message>
        <source>Error opening texture library</source>
        <translation>Ошибка открытия библиотеки текстур</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>Ошибка обработки</translation>
    </message>
    <message>
        <source>The decoration cannot be applied. Choose another texture or picture for it, or switch it off.</source>
        <translation>Не удаётся применить оформление. Выберите для него другую текстуру или изображение либо отключите его.</translation>
    </message>
</context>
<context>
    <name>Nirax::FileCommands</name>
    <message>
        <source>Load Warning</source>
        <translation>Предупреждение при загрузке</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was opened.</source>
        <translation>Файл «%1» открыт.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>The result for &quot;%1&quot; has not been saved. Save it now?</source>
        <translation>Результат для «%1» не сохранён. Сохранить его сейчас?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>Прервать обработку изображения?</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetFile</name>
    <message>
        <source>A value has no valid key.</source>
        <translation>У значения нет допустимого ключа.</translation>
    </message>
    <message>
        <source>This is not a preset file.</source>
        <translation>Это не файл пресетов.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>The file holds no presets.</source>
        <translation>В файле нет пресетов.</translation>
    </message>
    <message>
        <source>The file holds more than %1 presets.</source>
        <translation>В файле больше %1 пресетов.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>A text in a preset holds a broken character.</source>
        <translation>Текст пресета содержит повреждённый символ.</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>У пресета должно быть имя.</translation>
    </message>
    <message>
        <source>The name of a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>Имя пресета не может содержать «{;}» или «{=}».</translation>
    </message>
    <message>
        <source>A text in a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>Текст в пресете не может содержать «{;}» или «{=}».</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetPanel</name>
    <message>
        <source>Presets</source>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>Presets (*.%1)</source>
        <translation>Пресеты (*.%1)</translation>
    </message>
    <message>
        <source>%1 (edited)</source>
        <translation>%1 (изменён)</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>Мой пресет</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Сохранение пресета</translation>
    </message>
    <message>
        <source>Save the current settings as:</source>
        <translation>Сохранить текущие настройки как:</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; exists already. Replace it?</source>
        <translation>Пресет «%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Удалить пресет «%1»?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete all your own presets, and keep only the built-in ones?</source>
        <translation>Удалить все ваши пресеты и оставить только встроенные?</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Импорт пресетов</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>Экспорт пресетов</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported.
%2</source>
        <translation>Не удаётся импортировать «%1».
%2</translation>
    </message>
    <message>
        <source>You have all the presets of &quot;%1&quot; already.</source>
        <translation>Все пресеты из «%1» у вас уже есть.</translation>
    </message>
    <message>
        <source>The presets cannot be exported to &quot;%1&quot;.
%2</source>
        <translation>Не удаётся экспортировать пресеты в «%1».
%2</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetStore</name>
    <message>
        <source>&quot;%1&quot; is a built-in preset. Please choose another name.</source>
        <translation>«%1» — встроенный пресет. Выберите другое имя.</translation>
    </message>
</context>
<context>
    <name>Nirax::Retoucher</name>
    <message>
        <source>Change the result by brushes will be lost, continue?</source>
        <translation>Изменения, сделанные кистями, будут потеряны. Продолжить?</translation>
    </message>
    <message>
        <source>Yes runs the effect again with the new settings. Save as Shown saves the picture on screen, with its brush work and the settings of its last run, without the newer changes.</source>
        <translation>«Да» снова запускает эффект с новыми настройками. «Сохранить как показано» сохраняет изображение с экрана — с работой кистей и настройками последнего запуска, без более новых изменений.</translation>
    </message>
    <message>
        <source>Save as Shown</source>
        <translation>Сохранить как показано</translation>
    </message>
</context>
<context>
    <name>Nirax::Workbench</name>
    <message>
        <source>&quot;%1&quot; cannot be opened.</source>
        <translation>Не удаётся открыть «%1».</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>The picture is too small. The effect needs at least %1 pixels on each side.</source>
        <translation>Изображение слишком маленькое. Эффекту нужно не меньше %1 пикселей по каждой стороне.</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>Ошибка обработки</translation>
    </message>
    <message>
        <source>There is not enough memory to process the picture. A lower processing size limit in the options may help.</source>
        <translation>Недостаточно памяти для обработки изображения. Может помочь меньший предел размера обработки в параметрах.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved.</source>
        <translation>Не удаётся сохранить «%1».</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Ошибка сохранения</translation>
    </message>
</context>
<context>
    <name>OptionsUI</name>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Масштаб интерфейса</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Тема интерфейса</translation>
    </message>
    <message>
        <source>Preview window size (pixels)</source>
        <translation>Размер окна предпросмотра (пикселей)</translation>
    </message>
    <message>
        <source>Processing size limit (megapixels)</source>
        <translation>Предел размера обработки (мегапикселей)</translation>
    </message>
    <message>
        <source>Initial Scale</source>
        <translation>Начальный масштаб</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>Панель подсказок</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>Под панелью настроек</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>Под окном изображения</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Последние файлы</translation>
    </message>
    <message>
        <source>Use OS File Dialog</source>
        <translation>Системный диалог выбора файлов</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Закрепить панель управления</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>%1 pixels</source>
        <translation>%1 пикселей</translation>
    </message>
    <message>
        <source>%1 pixels, processed at %2</source>
        <translation>%1 пикселей, обработка в размере %2</translation>
    </message>
    <message>
        <source>Saved as shown, with the settings of its last run: %1</source>
        <translation>Сохранено как показано, с настройками последнего запуска: %1</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>PDF saved: %1</source>
        <translation>PDF сохранён: %1</translation>
    </message>
    <message>
        <source>HINT_Empty</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Добро пожаловать&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Чтобы начать, откройте изображение. Наведите указатель на любой элемент управления, и здесь появится его описание.</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;До и после&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Слева «До», справа «После», синхронно. Перетаскивайте или масштабируйте любую половину, чтобы рассмотреть детали, и нажмите &lt;b&gt;Сохранить&lt;/b&gt;, чтобы сохранить результат.</translation>
    </message>
    <message>
        <source>HINT_Result</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Результат&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Сравните его с вкладкой &lt;b&gt;До&lt;/b&gt; и нажмите &lt;b&gt;Сохранить&lt;/b&gt;, чтобы сохранить его. После изменения любой настройки снова показывается предпросмотр.</translation>
    </message>
    <message>
        <source>HINT_Previewing</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Предпросмотр&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Рамка показывает эффект по мере изменения настроек. Перетащите её, чтобы посмотреть другой участок, и нажмите &lt;b&gt;Запуск&lt;/b&gt;, чтобы обработать всё изображение.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>HINT_Open</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Открыть&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Открывает изображение. Можно также перетащить файл в окно.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>HINT_Save</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Сохранить&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Сохраняет результат в полном размере открытого файла. Если настройки изменились, сначала запускается эффект.</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Напечатать изображение</translation>
    </message>
    <message>
        <source>HINT_Print</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Печать&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Печатает результат на одной странице или в виде плаката.</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Пакетная обработка</translation>
    </message>
    <message>
        <source>HINT_Batch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Пакетная обработка&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Применяет пресет ко всем изображениям в папках.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>HINT_Undo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Отменить&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Отменяет последний мазок кистью.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>HINT_Redo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Повторить&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Возвращает отменённый мазок кистью.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>HINT_Run</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Запуск&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Применяет эффект ко всему изображению и показывает результат на вкладке &lt;b&gt;После&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>HINT_Options</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Параметры&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Здесь меняются язык, тема, размер предпросмотра и другое.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>HINT_Help</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Справка&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Открывает краткое руководство в браузере.</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>HINT_Link</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Домашняя страница&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Открывает веб-страницу программы в браузере.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>HINT_About</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;О программе&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Показывает версию программы.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>HINT_PreviewTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Предпросмотр&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Показывает эффект внутри рамки. Перетащите рамку или дважды щёлкните там, где она должна оказаться. Чтобы увидеть оригинал, удерживайте в ней кнопку мыши.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Рука</translation>
    </message>
    <message>
        <source>HINT_HandTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Рука&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Перетаскивайте, чтобы прокрутить изображение. Удерживая клавишу &lt;b&gt;Пробел&lt;/b&gt;, можно делать то же самое с любым инструментом.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>HINT_ZoomTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Масштаб&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Щёлкните, чтобы увеличить; удерживайте &lt;b&gt;Alt&lt;/b&gt;, чтобы уменьшить. Клавиши &lt;b&gt;+&lt;/b&gt; и &lt;b&gt;-&lt;/b&gt; работают с любым инструментом.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Кадрирование</translation>
    </message>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Кадрирование&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Обрезает изображение по рамке, которую можно перемещать, масштабировать и поворачивать. Повторное кадрирование может вернуть обрезанное.</translation>
    </message>
    <message>
        <source>History Brush</source>
        <translation>Архивная кисть</translation>
    </message>
    <message>
        <source>HINT_HistoryTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Архивная кисть&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Возвращает результат в том виде, каким он был до работы других кистей, или исходное изображение. &lt;b&gt;Щелчок правой кнопкой&lt;/b&gt; по изображению открывает её настройки; &lt;b&gt;[&lt;/b&gt; и &lt;b&gt;]&lt;/b&gt; меняют её размер.</translation>
    </message>
    <message>
        <source>Smudge</source>
        <translation>Палец</translation>
    </message>
    <message>
        <source>HINT_SmudgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Палец&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Растягивает цвета, как палец по сырой краске. &lt;b&gt;Щелчок правой кнопкой&lt;/b&gt; по изображению открывает его настройки; &lt;b&gt;[&lt;/b&gt; и &lt;b&gt;]&lt;/b&gt; меняют его размер.</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Осветлитель</translation>
    </message>
    <message>
        <source>HINT_DodgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Осветлитель&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Делает результат светлее там, где вы рисуете. &lt;b&gt;Щелчок правой кнопкой&lt;/b&gt; по изображению открывает его настройки; &lt;b&gt;[&lt;/b&gt; и &lt;b&gt;]&lt;/b&gt; меняют его размер.</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Затемнитель</translation>
    </message>
    <message>
        <source>HINT_BurnTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Затемнитель&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Делает результат темнее там, где вы рисуете. &lt;b&gt;Щелчок правой кнопкой&lt;/b&gt; по изображению открывает его настройки; &lt;b&gt;[&lt;/b&gt; и &lt;b&gt;]&lt;/b&gt; меняют его размер.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <source>HINT_Before</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;До&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Исходное изображение с предпросмотром текущих настроек.</translation>
    </message>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <source>HINT_After</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;После&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Результат последнего запуска.</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>До и после</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;До и после&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;«До» и «После» рядом. Обе половины перемещаются и масштабируются вместе.</translation>
    </message>
    <message>
        <source>Fold or unfold the control panel</source>
        <translation>Свернуть или развернуть панель управления</translation>
    </message>
    <message>
        <source>Redraw a photo in glowing lines</source>
        <translation>Перерисовать фото светящимися линиями</translation>
    </message>
    <message>
        <source>Drop a picture on this window, or choose one.</source>
        <translation>Перетащите изображение в это окно или выберите его.</translation>
    </message>
    <message>
        <source>Open a Picture...</source>
        <translation>Открыть изображение...</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Навигатор</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Экспресс</translation>
    </message>
    <message>
        <source>HINT_Express</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Экспресс&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Показывает только пресеты и пять основных настроек. Отключите, чтобы получить доступ ко всем настройкам.</translation>
    </message>
</context>
<context>
    <name>PresetPanelClass</name>
    <message>
        <source>HINT_Presets</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Пресеты&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Щёлкните миниатюру, чтобы применить её настройки. Каждая миниатюра показывает открытое изображение так, как его рисует этот пресет.</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Сохранить пресет</translation>
    </message>
    <message>
        <source>HINT_PresetSave</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Сохранить пресет&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Сохраняет текущие настройки под выбранным вами именем.</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Удалить пресет</translation>
    </message>
    <message>
        <source>HINT_PresetDelete</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Удалить пресет&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Удаляет выбранный пресет. Встроенные пресеты удалить нельзя.</translation>
    </message>
    <message>
        <source>Reset the list</source>
        <translation>Сбросить список</translation>
    </message>
    <message>
        <source>HINT_PresetReset</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Сбросить список&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Удаляет все ваши пресеты и оставляет встроенные.</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Импорт пресетов</translation>
    </message>
    <message>
        <source>HINT_PresetImport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Импорт пресетов&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Добавляет в список пресеты из файла. Ни один из ваших пресетов не заменяется.</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Экспорт пресетов</translation>
    </message>
    <message>
        <source>HINT_PresetExport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Экспорт пресетов&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Записывает ваши пресеты в файл, чтобы сохранить их или передать другим.</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Soft Glow</source>
        <translation>Мягкое свечение</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>Шёлк</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Иней</translation>
    </message>
    <message>
        <source>Silver Wire</source>
        <translation>Серебряная нить</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Северное сияние</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Тушь</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Пастель</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Карандаш</translation>
    </message>
    <message>
        <source>Etching</source>
        <translation>Офорт</translation>
    </message>
</context>
<context>
    <name>TVirnActionSet</name>
    <message>
        <source>Publish</source>
        <translation>Опу&amp;бликовать</translation>
    </message>
</context>
<context>
    <name>VirnUIClass</name>
    <message>
        <source>VirnUI</source>
        <translation>VirnUI</translation>
    </message>
    <message>
        <source>Effect</source>
        <comment>tab name</comment>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <translation>Детализация</translation>
    </message>
    <message>
        <source>HINT_fractAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Детализация&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt; Параметр задаёт количество линий, из которых складывается рисунок.</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <translation>Сила свечения</translation>
    </message>
    <message>
        <source>HINT_fractSigma</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Сила свечения&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр регулирует силу и яркость свечения.</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <translation>Размытие изображения</translation>
    </message>
    <message>
        <source>HINT_fractRadius</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Размытие изображения&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр меняет степень сглаживания изображения. Он упрощает изображение и уменьшает влияние краёв и контуров оригинала на результат.</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <translation>Затемнение</translation>
    </message>
    <message>
        <source>HINT_fractLevel</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Затемнение&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр добавляет в изображение тёмные оттенки и заливает области чёрным.</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <translation>Резкость деталей</translation>
    </message>
    <message>
        <source>HINT_fractFineDetail</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Резкость деталей&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр усиливает резкость линий.</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>HINT_fractInvert</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Инверсия&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt; Если этот флажок установлен в любой группе параметров, изображение выглядит более размытым, а параметр &lt;b&gt;Затемнение&lt;/b&gt; работает как осветление. При двойной инверсии, когда установлены оба флажка, светлые светящиеся линии превращаются в тёмные контуры.</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <comment>Additional</comment>
        <translation>Доп. детализация</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <comment>Additional</comment>
        <translation>Доп. сила свечения</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <comment>Additional</comment>
        <translation>Доп. размытие изображения</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <comment>Additional</comment>
        <translation>Доп. затемнение</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <comment>Additional</comment>
        <translation>Доп. резкость деталей</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <comment>Additional</comment>
        <translation>Доп. инверсия</translation>
    </message>
    <message>
        <source>Correction</source>
        <comment>tab name</comment>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>HINT_fractBrightness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Яркость&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр определяет освещённость изображения. При больших значениях изображение светлее, при меньших — темнее.</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>HINT_fractContrast</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Контраст&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр увеличивает (при значениях больше 0) или уменьшает (при значениях меньше 0) разницу между светлыми и тёмными областями изображения.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>HINT_fractSaturation</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Насыщенность&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр меняет интенсивность цвета — от нейтрального серого до самого яркого цвета.</translation>
    </message>
    <message>
        <source>HINT_fractColorize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Тонирование&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Этот параметр добавляет изображению цветовой оттенок. Выберите цвет двойным щелчком по цветовой плашке или возьмите его с изображения пипеткой, которая включается щелчком левой кнопкой по плашке. &lt;br&gt;Настройте степень смешения цвета. Максимальное значение даёт монохромный (одноцветный) эффект.</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Тонирование</translation>
    </message>
    <message>
        <source>HINT_fractColorVal</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Добавьте изображению цветовой оттенок. Цвет можно выбрать в диалоговом окне, которое открывается двойным щелчком по цветовой плашке, или взять с изображения пипеткой, которая включается одним щелчком по плашке.</translation>
    </message>
    <message>
        <source>Hue</source>
        <comment>group name</comment>
        <translation>Цветовой тон</translation>
    </message>
    <message>
        <source>Shift Hue In Light</source>
        <translation>Сдвиг в светах</translation>
    </message>
    <message>
        <source>HINT_hueWhiteShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Сдвиг в светах&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр меняет только светлые пиксели.</translation>
    </message>
    <message>
        <source>Shift Hue In Dark</source>
        <translation>Сдвиг в тенях</translation>
    </message>
    <message>
        <source>HINT_hueBlackShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Сдвиг в тенях&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр меняет только тёмные пиксели.</translation>
    </message>
    <message>
        <source>Shift Hue Total</source>
        <translation>Общий сдвиг</translation>
    </message>
    <message>
        <source>HINT_hueShiftHue</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Общий сдвиг&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр меняет все цвета изображения.</translation>
    </message>
    <message>
        <source>Noise</source>
        <comment>group name</comment>
        <translation>Штриховка</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>HINT_noiseAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Интенсивность&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр задаёт силу эффекта штриховки.</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Длина штриха</translation>
    </message>
    <message>
        <source>HINT_noiseSmooth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Длина штриха&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр меняет длину штрихов, что позволяет получить разные результаты: от пунктира точками до штриховки длинными прямыми линиями.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>HINT_noiseAngle</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Угол&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр задаёт угол наклона штрихов (в градусах).</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>Ни один веб-браузер не смог открыть эту страницу:
%1</translation>
    </message>
    <message>
        <source>No file manager could open this folder:
%1</source>
        <translation>Ни один файловый менеджер не смог открыть эту папку:
%1</translation>
    </message>
</context>
</TS>
