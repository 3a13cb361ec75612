<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Document</name>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Слой %1</translation>
    </message>
</context>
<context>
    <name>FileFormat</name>
    <message>
        <source>Unsupported bit depth!</source>
        <translation>Неподдерживаемая битовая глубина!</translation>
    </message>
    <message>
        <source>Bad File Format</source>
        <translation>Неверный формат файла</translation>
    </message>
    <message>
        <source>Can not open file</source>
        <translation>Не удаётся открыть файл</translation>
    </message>
    <message>
        <source>Damaged file!</source>
        <translation>Файл повреждён!</translation>
    </message>
    <message>
        <source>The file is damaged, and part of the picture is missing.</source>
        <translation>Файл повреждён, часть изображения отсутствует.</translation>
    </message>
    <message>
        <source>The file stores no picture of its layers combined, and its layers could not be read, so the picture is blank.</source>
        <translation>В файле нет изображения со сведёнными слоями, а сами слои прочитать не удалось, поэтому изображение пустое.</translation>
    </message>
    <message>
        <source>Read error!</source>
        <translation>Ошибка чтения!</translation>
    </message>
    <message>
        <source>Write error!</source>
        <translation>Ошибка записи!</translation>
    </message>
    <message>
        <source>Seek error!</source>
        <translation>Ошибка позиционирования в файле!</translation>
    </message>
    <message>
        <source>Canceled by user</source>
        <translation>Отменено пользователем</translation>
    </message>
    <message>
        <source>Unsupported color space!</source>
        <translation>Неподдерживаемое цветовое пространство!</translation>
    </message>
    <message>
        <source>Bad TIFF tag!</source>
        <translation>Неверный тег TIFF!</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>File is sequential!</source>
        <translation>Файл допускает только последовательное чтение!</translation>
    </message>
    <message>
        <source>Can not create JpegFileStruct!</source>
        <translation>Не удаётся создать JpegFileStruct!</translation>
    </message>
    <message>
        <source>Invalid block size!</source>
        <translation>Неверный размер блока!</translation>
    </message>
    <message>
        <source>CRC error!</source>
        <translation>Ошибка CRC!</translation>
    </message>
    <message>
        <source>Read beyond of file!</source>
        <translation>Чтение за концом файла!</translation>
    </message>
    <message>
        <source>An adjustment layer was loaded with default parameters.</source>
        <translation>Корректирующий слой загружен с параметрами по умолчанию.</translation>
    </message>
    <message>
        <source>An adjustment layer was loaded without its adjustment.</source>
        <translation>Корректирующий слой загружен без своей коррекции.</translation>
    </message>
    <message>
        <source>Missing &apos;IHDR&apos; chunk!</source>
        <translation>Отсутствует блок «IHDR»!</translation>
    </message>
    <message>
        <source>Missing &apos;IDAT&apos; chunk!</source>
        <translation>Отсутствует блок «IDAT»!</translation>
    </message>
    <message>
        <source>Missing &apos;IEND&apos; chunk!</source>
        <translation>Отсутствует блок «IEND»!</translation>
    </message>
    <message>
        <source>Image width is zero!</source>
        <translation>Ширина изображения равна нулю!</translation>
    </message>
    <message>
        <source>Image height is zero!</source>
        <translation>Высота изображения равна нулю!</translation>
    </message>
    <message>
        <source>Invalid bit depth!</source>
        <translation>Недопустимая битовая глубина!</translation>
    </message>
    <message>
        <source>Invalid color type!</source>
        <translation>Недопустимый тип цвета!</translation>
    </message>
    <message>
        <source>Unknown compression method!</source>
        <translation>Неизвестный метод сжатия!</translation>
    </message>
    <message>
        <source>Unknown filter method!</source>
        <translation>Неизвестный метод фильтрации!</translation>
    </message>
    <message>
        <source>Unknown interlace method!</source>
        <translation>Неизвестный метод чересстрочной развёртки!</translation>
    </message>
    <message>
        <source>Invalid palette size!</source>
        <translation>Недопустимый размер палитры!</translation>
    </message>
    <message>
        <source>Unknown profile compression method!</source>
        <translation>Неизвестный метод сжатия профиля!</translation>
    </message>
    <message>
        <source>Can not create PsdFileStruct!</source>
        <translation>Не удаётся создать PsdFileStruct!</translation>
    </message>
    <message>
        <source>The layer channel is too large for this file format!</source>
        <translation>Канал слоя слишком велик для этого формата файла!</translation>
    </message>
    <message>
        <source>Too many layers for this file format!</source>
        <translation>Слишком много слоёв для этого формата файла!</translation>
    </message>
    <message>
        <source>Can not create Cr2FileStruct!</source>
        <translation>Не удаётся создать Cr2FileStruct!</translation>
    </message>
    <message>
        <source>Can not create CrwFileStruct!</source>
        <translation>Не удаётся создать CrwFileStruct!</translation>
    </message>
    <message>
        <source>Can not create DngFileStruct!</source>
        <translation>Не удаётся создать DngFileStruct!</translation>
    </message>
    <message>
        <source>Can not create KdcFileStruct!</source>
        <translation>Не удаётся создать KdcFileStruct!</translation>
    </message>
    <message>
        <source>Can not create MosFileStruct!</source>
        <translation>Не удаётся создать MosFileStruct!</translation>
    </message>
    <message>
        <source>Can not create RafFileStruct!</source>
        <translation>Не удаётся создать RafFileStruct!</translation>
    </message>
    <message>
        <source>Bad tag!</source>
        <translation>Неверный тег!</translation>
    </message>
    <message>
        <source>Can not create Rw2FileStruct!</source>
        <translation>Не удаётся создать Rw2FileStruct!</translation>
    </message>
    <message>
        <source>Can not create SrwFileStruct!</source>
        <translation>Не удаётся создать SrwFileStruct!</translation>
    </message>
    <message>
        <source>Nikon raw files (NEF) cannot be opened</source>
        <translation>Файлы RAW камер Nikon (NEF) не открываются</translation>
    </message>
    <message>
        <source>Olympus raw files (ORF) cannot be opened</source>
        <translation>Файлы RAW камер Olympus (ORF) не открываются</translation>
    </message>
    <message>
        <source>Sony raw files (ARW) cannot be opened</source>
        <translation>Файлы RAW камер Sony (ARW) не открываются</translation>
    </message>
    <message>
        <source>Pentax raw files (PEF) cannot be opened</source>
        <translation>Файлы RAW камер Pentax (PEF) не открываются</translation>
    </message>
    <message>
        <source>Samples beyond the range that the file gives for them, or beyond 0 to 1 where it gives none, were clipped.</source>
        <translation>Значения отсчётов вне диапазона, заданного файлом (или вне диапазона от 0 до 1, если файл его не задаёт), были обрезаны.</translation>
    </message>
    <message>
        <source>Can not create TiffFileStruct!</source>
        <translation>Не удаётся создать TiffFileStruct!</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Точечный рисунок Windows (*.bmp)</translation>
    </message>
    <message>
        <source>High Dynamic Range Image File (*.hdr)</source>
        <translation>Изображение с широким динамическим диапазоном (*.hdr)</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group (*.jpg *.jpeg)</source>
        <translation>Изображение JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>NIRAX Document (*.nirax)</source>
        <translation>Документ NIRAX (*.nirax)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>Photoshop Format (*.psd)</source>
        <translation>Формат Photoshop (*.psd)</translation>
    </message>
    <message>
        <source>Large Document Photoshop Format (*.psb)</source>
        <translation>Формат больших документов Photoshop (*.psb)</translation>
    </message>
    <message>
        <source>Tagged Image File Format (*.tif *.tiff)</source>
        <translation>Формат TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Canon raw format(*.cr2)</source>
        <translation>Формат RAW Canon(*.cr2)</translation>
    </message>
    <message>
        <source>Canon raw format(*.crw)</source>
        <translation>Формат RAW Canon(*.crw)</translation>
    </message>
    <message>
        <source>Adobe Digital Negative(*.dng)</source>
        <translation>Цифровой негатив Adobe(*.dng)</translation>
    </message>
    <message>
        <source>Kodak raw format(*.kdc)</source>
        <translation>Формат RAW Kodak(*.kdc)</translation>
    </message>
    <message>
        <source>Mamiya RAW format(*.mos)</source>
        <translation>Формат RAW Mamiya(*.mos)</translation>
    </message>
    <message>
        <source>Fujifilm raw format(*.raf)</source>
        <translation>Формат RAW Fujifilm(*.raf)</translation>
    </message>
    <message>
        <source>Panasonic raw format(*.rw2 *.raw)</source>
        <translation>Формат RAW Panasonic(*.rw2 *.raw)</translation>
    </message>
    <message>
        <source>Samsung raw format(*.srw)</source>
        <translation>Формат RAW Samsung(*.srw)</translation>
    </message>
    <message>
        <source>Nikon raw format(*.nef *.nrw)</source>
        <translation>Формат RAW Nikon(*.nef *.nrw)</translation>
    </message>
    <message>
        <source>Olympus raw format(*.orf)</source>
        <translation>Формат RAW Olympus(*.orf)</translation>
    </message>
    <message>
        <source>Sony raw format(*.arw)</source>
        <translation>Формат RAW Sony(*.arw)</translation>
    </message>
    <message>
        <source>Pentax raw format(*.pef)</source>
        <translation>Формат RAW Pentax(*.pef)</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>Not a picture</source>
        <translation>Это не изображение</translation>
    </message>
    <message>
        <source>The picture is stored with a compression that cannot be read (number %1).</source>
        <translation>Изображение сохранено со сжатием, которое невозможно прочитать (номер %1).</translation>
    </message>
    <message>
        <source>The picture is stored with %1 compression, which cannot be read.</source>
        <translation>Изображение сохранено со сжатием %1, которое невозможно прочитать.</translation>
    </message>
    <message>
        <source>The file is damaged: its preview picture cannot be read.</source>
        <translation>Файл повреждён: его изображение для предпросмотра невозможно прочитать.</translation>
    </message>
    <message>
        <source>The colour matrices of the file are damaged.</source>
        <translation>Цветовые матрицы файла повреждены.</translation>
    </message>
    <message>
        <source>The file stores no picture of its layers combined, and part of the picture made from its layers may be missing.</source>
        <translation>В файле нет изображения со сведёнными слоями, и в изображении, собранном из слоёв, может не хватать части.</translation>
    </message>
    <message>
        <source>The picture is stored as BigTIFF, which cannot be read.</source>
        <translation>Изображение сохранено в формате BigTIFF, который невозможно прочитать.</translation>
    </message>
</context>
</TS>
