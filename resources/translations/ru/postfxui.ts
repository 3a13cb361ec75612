<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>NiraxZipItemClass</name>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
</context>
<context>
    <name>PostArtUIClass</name>
    <message>
        <source>Decoration</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>page_Decoration Use Decoration</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Оформление&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;На вкладке &lt;b&gt;Оформление&lt;/b&gt; можно настроить холст, добавить рамку и текст к изображению.</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>tab name</comment>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>tab name</comment>
        <translation>Холст</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>tab name</comment>
        <translation>Рамка</translation>
    </message>
</context>
<context>
    <name>PostFrameUIClass</name>
    <message>
        <source>page_Frame Use Frame</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Рамка&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Чтобы включить параметры, установите флажок &lt;b&gt;Рамка&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Use Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классическая</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Узор</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Штрихи</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Виньетка</translation>
    </message>
    <message>
        <source>Partout</source>
        <translation>Паспарту</translation>
    </message>
    <message>
        <source>classic Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Текстура&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Щёлкните, чтобы выбрать образец текстуры.</translation>
    </message>
    <message>
        <source>Frame Width</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>classic Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр меняет ширину рамки.</translation>
    </message>
    <message>
        <source>Texture Brightness</source>
        <translation>Яркость текстуры</translation>
    </message>
    <message>
        <source>classic Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Яркость текстуры&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Чтобы затемнить рамку, задайте значение меньше 0, чтобы осветлить — больше 0.</translation>
    </message>
    <message>
        <source>Flip Texture Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>classic Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Отразить по вертикали&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Если флажок установлен, внешний и внутренний края рамки меняются местами.</translation>
    </message>
    <message>
        <source>Scale Image to Frame</source>
        <translation>Вписать изображение в рамку</translation>
    </message>
    <message>
        <source>classic Scale Image to Frame Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Вписать изображение в рамку&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Если флажок установлен, изображение масштабируется по размеру рамки. Если флажок снят, рамка накладывается поверх изображения.</translation>
    </message>
    <message>
        <source>Mirror Texture to Align</source>
        <translation>Зеркальная текстура</translation>
    </message>
    <message>
        <source>classic Mirror Texture to Align Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Зеркальная текстура&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Соединяет края текстуры зеркальным отражением. Установите флажок, чтобы избавиться от стыков: текстура будет отражена для плавного перехода.</translation>
    </message>
    <message>
        <source>Average Brightness</source>
        <translation>Средняя яркость</translation>
    </message>
    <message>
        <source>classic Average Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Средняя яркость&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Убирает стыки, усредняя яркость образцов текстуры для плавного перехода.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>page_Object Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Текстура&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Щёлкните, чтобы выбрать образец текстуры.</translation>
    </message>
    <message>
        <source>page_Object Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр меняет ширину рамки.</translation>
    </message>
    <message>
        <source>page_Object Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Яркость текстуры&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Чтобы затемнить рамку, задайте значение меньше 0, чтобы осветлить — больше 0.</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Отразить по вертикали&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Если флажок установлен, внешний и внутренний края рамки меняются местами.</translation>
    </message>
    <message>
        <source>Flip Texture Horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Horizontal Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Отразить по горизонтали&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Установите флажок, чтобы поменять местами левую и правую части текстуры.</translation>
    </message>
    <message>
        <source>Tumble Texture</source>
        <translation>Повернуть на 90°</translation>
    </message>
    <message>
        <source>page_Object Tumble TextureHint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Повернуть на 90°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Установите флажок, чтобы повернуть образцы текстуры вдоль краёв изображения.</translation>
    </message>
    <message>
        <source>Tumble Texture in Corners</source>
        <translation>В углах на 45°</translation>
    </message>
    <message>
        <source>page_Object Tumble Texture in Corner Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;В углах на 45°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Установите флажок, чтобы повернуть образцы в углах.</translation>
    </message>
    <message>
        <source>Frame Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>page_Stroke Frame Color Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Щёлкните цветовую плашку и выберите цвет линий, из которых состоит рамка.</translation>
    </message>
    <message>
        <source>page_Stroke MainColor hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Щёлкните цветовую плашку и выберите цвет линий, из которых состоит рамка.</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>page_Stroke Transparent Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Прозрачность&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Если флажок установлен, линии прозрачны.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>page_Stroke Opacity Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Интенсивность&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Меняет видимость линий.</translation>
    </message>
    <message>
        <source>page_Stroke Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Настройте ширину рамки.</translation>
    </message>
    <message>
        <source>Stroke Count</source>
        <translation>Число штрихов</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Count Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Число штрихов&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Задайте число штрихов на каждой стороне рамки.</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>Ширина штриха</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ширина штриха&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Настройте ширину линий.</translation>
    </message>
    <message>
        <source>Stroke Length</source>
        <translation>Длина штриха</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Length Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Длина штриха&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Задаёт длину линий (в % от размера рамки).</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Случайное число</translation>
    </message>
    <message>
        <source>page_Stroke Randon Seed Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Случайное число&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр случайным образом меняет расположение штрихов на рамке. Каждому числу соответствует своё расположение штрихов.</translation>
    </message>
    <message>
        <source>Dark/Light Edges</source>
        <translation>Тёмные/светлые края</translation>
    </message>
    <message>
        <source>HINT_effectVintageAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Тёмные/светлые края&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр задаёт силу затемнения (при отрицательных значениях) или осветления (при положительных значениях) краёв изображения.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>HINT_effectVintageMidpoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр меняет область действия эффекта.</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>HINT_effectVintageRoundness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Форма&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Влияет на скругление краёв и меняет центральную часть изображения от прямоугольника (при отрицательных значениях) до круга (при положительных значениях).</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Плавный переход</translation>
    </message>
    <message>
        <source>HINT_effectVintageFeather</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Плавный переход&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Настройте плавность границы между затенённой областью и центральной частью. Чем больше значение, тем сильнее эффект растушёвки.</translation>
    </message>
    <message>
        <source>HINT_effectVintageShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Положение&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Перемещайте белый маркер, чтобы сдвинуть виньетку. Текущие координаты центра видны в полях X и Y.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр меняет ширину паспарту.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Цвет паспарту&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Щёлкните цветовую плашку и выберите цвет.</translation>
    </message>
    <message>
        <source>Shear Width</source>
        <translation>Глубина скоса</translation>
    </message>
    <message>
        <source>HINT_partoutShearWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Глубина скоса&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр задаёт толщину линии среза края (в % от общей ширины паспарту).</translation>
    </message>
    <message>
        <source>HINT_partoutShearColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Цвет скоса&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Щёлкните цветовую плашку и выберите цвет.</translation>
    </message>
    <message>
        <source>HINT_partoutShearSlope</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Наклон&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Выберите направление скоса.</translation>
    </message>
    <message>
        <source>Shear Slope</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Наружу</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Внутрь</translation>
    </message>
    <message>
        <source>Shadow Play</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>HINT_partoutShadowPlay</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Тень&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр регулирует силу тени на внутреннем крае паспарту.</translation>
    </message>
    <message>
        <source>HINT_partoutSunPoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Источник света&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Перемещайте маркер на шаре, чтобы задать предполагаемый источник света, от которого зависит вид тени.</translation>
    </message>
    <message>
        <source>Cutting Corners</source>
        <translation>Фаска</translation>
    </message>
    <message>
        <source>HINT_partoutCornerSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Фаска&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр меняет размер скошенного края в углах.</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Скругление</translation>
    </message>
    <message>
        <source>HINT_partoutCornerRounded</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Скругление&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Внутренний угол принимает скруглённую форму.</translation>
    </message>
    <message>
        <source>Fully</source>
        <translation>Уступ</translation>
    </message>
    <message>
        <source>HINT_partoutCornerFully</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Уступ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Внутренний угол имеет квадратную форму.</translation>
    </message>
</context>
<context>
    <name>PostSignUIClass</name>
    <message>
        <source>page_Text Use Text</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Текст&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Подписывает изображение текстом или логотипом. Вкладки применяются слева направо: чтобы подпись легла поверх рамки, перетащите эту вкладку в конец.</translation>
    </message>
    <message>
        <source>HINT_signColorBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Текст&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Установите флажок &lt;b&gt;Текст&lt;/b&gt; и введите текст в поле.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>HINT_signTextBody</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Текст&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Введите текст в поле (не более 250 символов).</translation>
    </message>
    <message>
        <source>HINT_signColorText</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Текст&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Чтобы изменить цвет текста, щёлкните цветовую плашку и выберите новый цвет в открывшемся окне.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Обводка</translation>
    </message>
    <message>
        <source>HINT_signColorOutline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Обводка&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Цвет внешнего свечения можно изменить в окне, которое открывается щелчком по цветовой плашке. &lt;br&gt;Щелчок правой кнопкой мыши сбрасывает цвет и очищает цветовую плашку.</translation>
    </message>
    <message>
        <source>HINT_signFontBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Шрифт&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;В раскрывающемся списке — системные шрифты, которыми можно набрать текст.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>HINT_signFontName</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Шрифт&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;В раскрывающемся списке — системные шрифты, которыми можно набрать текст.</translation>
    </message>
    <message>
        <source>Italic Style</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>HINT_signFontItalic</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Курсив&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Применяет курсивное начертание.</translation>
    </message>
    <message>
        <source>Bold Style</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>HINT_signFontBold</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Полужирный&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Применяет полужирное начертание.</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>HINT_signFontUnderline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Подчёркнутый&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Подчёркивание текста.</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Font</comment>
        <translation>Размер</translation>
    </message>
    <message>
        <source>HINT_signFontSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр задаёт размер символов.</translation>
    </message>
    <message>
        <source>Stretch, %</source>
        <translation>Ширина, %</translation>
    </message>
    <message>
        <source>HINT_signFontStretch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ширина&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр позволяет сжать или растянуть текст, меняя интервал между символами.</translation>
    </message>
    <message>
        <source>HINT_signImageBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Изображение&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Установите флажок &lt;b&gt;Изображение&lt;/b&gt;. Дважды щёлкните квадратное поле с образцом и загрузите своё изображение.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Image Scale</source>
        <comment>Font</comment>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>HINT_signImgScale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Масштаб&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр позволяет изменить размер вставленного изображения.</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>HINT_signImgGrayscale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Оттенки серого&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Установите флажок, чтобы сделать вставленное изображение чёрно-белым.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>HINT_signOpacity</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Непрозрачность&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Параметр задаёт прозрачность текста или изображения.</translation>
    </message>
    <message>
        <source>HINT_signLocationBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Расположение&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Стрелками задайте положение надписи. Текст или изображение можно сдвинуть к любой стороне, выровнять по углу диагональными стрелками или поместить в центр изображения.</translation>
    </message>
</context>
<context>
    <name>PostSurfUIClass</name>
    <message>
        <source>page_Face Use Canvas</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Холст&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Накладывает изображение на холст, бумагу или камень. На своей поверхности (&lt;b&gt;Своё...&lt;/b&gt;) светлые участки выступают, а тёмные уходят вглубь.</translation>
    </message>
    <message>
        <source>Use Canvas</source>
        <translation>Использовать холст</translation>
    </message>
    <message>
        <source>Forming</source>
        <comment>tab name</comment>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>page_Face Scale Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Масштаб&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Размер текстуры. Для больших изображений обычно нужна более крупная текстура.</translation>
    </message>
    <message>
        <source>Repetition</source>
        <translation>Повторение</translation>
    </message>
    <message>
        <source>page_Face Repetition</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Повторение&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Текстура повторяется вплотную, как плитка. Лучше всего подходит для текстур с совпадающими краями, как в библиотеке.</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Отражение</translation>
    </message>
    <message>
        <source>page_Face Reflection</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Отражение&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Каждая вторая копия текстуры отражается зеркально, поэтому соседние копии всегда стыкуются без шва.</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>page_Face Alignment</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Выравнивание&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Новая поверхность размером с изображение собирается из подходящих друг к другу фрагментов текстуры. Результат может немного отличаться от предпросмотра.</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <comment>tab name</comment>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>page_Face facePointS hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Свет&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Перетащите точку туда, откуда падает свет. Чем ближе она к краю, тем ниже свет и сильнее рельеф.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>page_Face Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Яркость&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Насколько светлая поверхность. Большие значения осветляют изображение, меньшие — затемняют.</translation>
    </message>
    <message>
        <source>Embossment</source>
        <translation>Тиснение</translation>
    </message>
    <message>
        <source>page_Face Embossment Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Тиснение&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Сила светов и теней, которые текстура отбрасывает на изображение.</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Искажение</translation>
    </message>
    <message>
        <source>pageFace Distortion HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Искажение&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Насколько далеко цвета растекаются по склонам текстуры, как краска по шероховатой поверхности.</translation>
    </message>
</context>
<context>
    <name>ZipLibrary</name>
    <message>
        <source>&lt;Custom&gt;...</source>
        <translation>Своё...</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>1-Classic</source>
        <translation>Классика</translation>
    </message>
    <message>
        <source>2-Pattern</source>
        <translation>Узоры</translation>
    </message>
    <message>
        <source>3-Surface</source>
        <translation>Поверхности</translation>
    </message>
    <message>
        <source>1-Antique</source>
        <translation>Старина</translation>
    </message>
    <message>
        <source>1-Christmas &amp; NY</source>
        <translation>Рождество и Новый год</translation>
    </message>
    <message>
        <source>2-Happy Birthday</source>
        <translation>С днём рождения</translation>
    </message>
    <message>
        <source>2-Wooden</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>3-Halloween</source>
        <translation>Хеллоуин</translation>
    </message>
    <message>
        <source>3-Plastic</source>
        <translation>Пластик</translation>
    </message>
    <message>
        <source>4-Fabric</source>
        <translation>Ткань</translation>
    </message>
    <message>
        <source>4-St.Valentine</source>
        <translation>День святого Валентина</translation>
    </message>
    <message>
        <source>5-Carpet</source>
        <translation>Ковёр</translation>
    </message>
    <message>
        <source>5-Nature</source>
        <translation>Природа</translation>
    </message>
    <message>
        <source>6-Brick</source>
        <translation>Кирпич</translation>
    </message>
    <message>
        <source>6-Miscellaneous</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>7-Animals</source>
        <translation>Животные</translation>
    </message>
    <message>
        <source>7-Nature</source>
        <translation>Природа</translation>
    </message>
    <message>
        <source>8-Holidays</source>
        <translation>Праздники</translation>
    </message>
    <message>
        <source>9-Post Stamps</source>
        <translation>Почтовые марки</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Разное</translation>
    </message>
</context>
</TS>
