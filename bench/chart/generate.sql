-- An inventory to chart: 40 parties, 60 inventory years (1990 to 2049), the latest
-- submission of 2051 for each party, and three numeric variables with a value or a
-- notation key for every party and year: one variable's time series is 2,400 records.
CREATE TABLE Party (id INTEGER, isocode VARCHAR(5), name VARCHAR(100), base_year_fccc VARCHAR(10));
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 40)
INSERT INTO Party SELECT x, 'P' || x, 'Party ' || printf('%03d', x), '1990' FROM c;

CREATE TABLE Inv_year (id INTEGER, year VARCHAR(20));
WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c WHERE x < 59)
INSERT INTO Inv_year SELECT x + 1, CAST(1990 + x AS TEXT) FROM c;

CREATE TABLE Infosource (id INTEGER, party_id INTEGER, submission_year VARCHAR(4),
    version_no VARCHAR(10), INFOSOURCE_TYPE VARCHAR(50), CV_ENERGY_REFERENCE_APPROACH VARCHAR(10));
INSERT INTO Infosource SELECT id, id, '2051', '2', 'Latest submission value',
    'NCV' FROM Party;

CREATE TABLE Unit (ID INTEGER, Name VARCHAR(50), Type VARCHAR(20));
INSERT INTO Unit VALUES (1, 'kt', 'mass');
INSERT INTO Unit VALUES (2, 't', 'mass');

CREATE TABLE UNIT_CONVERSION (UNIT_ID_FROM_UNIT INTEGER, UNIT_ID INTEGER, MULTIPLIER DOUBLE);
INSERT INTO UNIT_CONVERSION VALUES (1, 2, 1000);
INSERT INTO UNIT_CONVERSION VALUES (2, 1, 0.001);

CREATE TABLE Variable (ID INTEGER, Name VARCHAR(100), CAT_ID INTEGER, CLS_ID INTEGER,
    GAS_ID INTEGER, MEASURE_ID INTEGER, PAR_ID INTEGER, AWMS_ID INTEGER, UNIT_ID INTEGER,
    VALUE_TYPE VARCHAR(20), VARIABLE_TYPE VARCHAR(20));
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 3)
INSERT INTO Variable SELECT x, 'Variable ' || x, 38353, 1, NULL, 1, 1, 1, 1, 'DOUBLE_VALUE', 'CRF_VAR' FROM c;

CREATE TABLE Record (id INTEGER, infosource_id INTEGER, inv_year_id INTEGER, variable_id INTEGER,
    unit_id INTEGER, num_value DOUBLE, String_value VARCHAR(255), NK VARCHAR(20),
    Method VARCHAR(20), EF_used VARCHAR(20));
WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c WHERE x < 7199)
INSERT INTO Record
SELECT x + 1,
       1 + (x / 60) % 40,
       1 + x % 60,
       1 + x / 2400,
       1,
       CASE WHEN x % 97 = 0 THEN NULL ELSE ((x * 2654435761) % 1000003) / 100.0 END,
       NULL,
       CASE WHEN x % 53 = 0 THEN 'NE' END,
       'T1', 'D'
FROM c;

CREATE TABLE Dimension (ID INTEGER, Name VARCHAR(50));
INSERT INTO Dimension VALUES (692, 'Category');
CREATE TABLE DimensionInstance (ID INTEGER, Dimension_ID INTEGER, name VARCHAR(100),
    DIM_INST_UID VARCHAR(38), DIM_INST_ID INTEGER, GWP DOUBLE);
INSERT INTO DimensionInstance VALUES (38353, 692, 'Energy', '{00000000-0000-0000-0000-000000000001}', NULL, NULL);
CREATE TABLE NavigationTree (TreenodeID INTEGER, parentID INTEGER, "Order" INTEGER,
    DIMENSIONINSTANCEUID VARCHAR(38), prefix VARCHAR(20), TYPE INTEGER);
INSERT INTO NavigationTree VALUES (1, NULL, 1, '{00000000-0000-0000-0000-000000000001}', '1', 0);
